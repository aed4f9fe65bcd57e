#include "engine/text/LineBreaker.h"

namespace engine::text {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

bool IsSpace(const RunItem& item) { return item.kind == RunItemKind::Space; }

// Pen movement of an item placed after `begin` on the same line: kerning across a line
// break would pull the first letter of a line off its margin.
int Step(const std::vector<RunItem>& items, std::size_t begin, std::size_t i) {
  return items[i].advance + (i > begin ? items[i].kerning : 0);
}

int PenWidth(const std::vector<RunItem>& items, std::size_t begin, std::size_t end) {
  int width = 0;
  for (std::size_t i = begin; i < end; ++i) width += Step(items, begin, i);
  return width;
}

}  // namespace

int LineWidth(const std::vector<RunItem>& items, std::size_t begin, std::size_t end) {
  while (end > begin && IsSpace(items[end - 1])) --end;
  return PenWidth(items, begin, end);
}

LineBreaks BreakLines(const std::vector<RunItem>& items, int maxWidth) {
  LineBreaks out;
  if (items.empty()) return out;
  auto emit = [&](std::size_t begin, std::size_t end) {
    out.lines.push_back(TextLine{begin, end, LineWidth(items, begin, end)});
  };
  std::size_t begin = 0, i = 0;
  std::size_t breakSpace = kNone;  // last space of the line that follows some ink
  bool inkSeen = false;
  int pen = 0;
  while (i < items.size()) {
    const RunItem& item = items[i];
    if (item.kind == RunItemKind::Newline) {
      emit(begin, i);
      begin = ++i;
      breakSpace = kNone, inkSeen = false, pen = 0;
      continue;
    }
    int step = Step(items, begin, i);
    bool overflows = maxWidth > 0 && !IsSpace(item) && inkSeen && pen + step > maxWidth;
    if (overflows && breakSpace != kNone) {
      std::size_t lineEnd = breakSpace;
      while (lineEnd > begin && IsSpace(items[lineEnd - 1])) --lineEnd;
      emit(begin, lineEnd);
      begin = breakSpace + 1;
      breakSpace = kNone, inkSeen = begin < i, pen = PenWidth(items, begin, i);
      continue;  // the same item again, on the new line
    }
    if (overflows) {
      emit(begin, i);
      out.splitWord = true;
      begin = i;
      breakSpace = kNone, inkSeen = false, pen = 0;
      continue;
    }
    if (IsSpace(item) && inkSeen) breakSpace = i;
    if (!IsSpace(item)) inkSeen = true;
    pen += step;
    ++i;
  }
  emit(begin, items.size());
  return out;
}

}  // namespace engine::text
