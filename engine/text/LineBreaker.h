#pragma once
// Greedy line breaking: a line takes words while they fit, breaks at the last space before
// the word that does not, and splits a word only when it is wider than a whole line.
#include <cstddef>
#include <vector>

#include "engine/text/TextRun.h"

namespace engine::text {

struct TextLine {
  std::size_t begin = 0, end = 0;  // items [begin, end); the break's spaces and newline excluded
  int width = 0;                   // pixels, trailing spaces not counted
};

struct LineBreaks {
  std::vector<TextLine> lines;
  bool splitWord = false;  // some word was wider than a line and had to be cut
};

// maxWidth <= 0 breaks only at line breaks.
LineBreaks BreakLines(const std::vector<RunItem>& items, int maxWidth);

// Width of items [begin, end) set on one line, without trailing spaces.
int LineWidth(const std::vector<RunItem>& items, std::size_t begin, std::size_t end);

}  // namespace engine::text
