/*
 * Writes the bytes to a temporary file beside the target, flushes and closes it, then renames it
 * over the target. The order matters: each step runs only if those before it succeeded, apart from
 * the close, which always runs. The first error is the one reported.
 */
#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

std::string Reason(const std::string& what, int err) { return what + ": " + std::strerror(err); }

bool WriteAll(int fd, std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      error = Reason("cannot write the temporary file", errno);
      return false;
    }
    // write may take fewer bytes than asked: if 4096 of 10000 went out, the loop goes on with the
    // remaining 5904.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes the rename itself survive a power cut; a folder that cannot be synced is no
// reason to report the save as failed, the data is already in place.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  std::filesystem::path folder = file.parent_path();
  // A bare name such as "prefs.json" has no parent path, and create_directories needs a real
  // folder.
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create the folder " + folder.string() + ": " + ec.message();
    return false;
  }

  std::string temp = (folder / (file.filename().string() + ".tmp-XXXXXX")).string();
  // mkostemp replaces the X's inside temp itself, so temp names the real file for the later rename
  // and unlink.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = Reason("cannot create a temporary file in " + folder.string(), errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes, error);
  if (ok && ::fsync(fd) != 0) {
    error = Reason("cannot flush the temporary file", errno);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = Reason("cannot close the temporary file", errno);
    ok = false;
  }
  if (ok && std::rename(temp.c_str(), file.c_str()) != 0) {
    error = Reason("cannot replace " + file.string(), errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace engine
