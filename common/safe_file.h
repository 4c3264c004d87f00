// The one way the program writes a file the user named.
//
// The bytes go to a new temporary file in the target's folder, which is
// flushed and closed and then renamed over the target, so a save that fails
// part way (a full disk, a removed medium) never harms the file that was there
// before. On failure only the temporary file is removed, and the error names
// the target: "Cannot write file <name>".
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace didactics {

// Writes bytes as the whole new content of target. Raises Error "Cannot write
// file <target>" on any failure, and the same message with the reason after a
// colon when it refuses: an existing target that is not a regular file (a
// folder, a device, a named pipe - never opened, so a pipe cannot block), one
// that may not be written, a name holding a NUL. A replaced file keeps its
// permissions; a link to a regular file stays a link and its file is replaced.
void WriteFileSafely(const std::string& target, std::span<const std::byte> bytes);

// One file of a save that writes several (two tables of one export).
struct FileToWrite {
    std::string Target;
    std::span<const std::byte> Bytes;
};

// Writes several files as one save: each goes to its temporary file as
// WriteFileSafely's does, and none is put in place before all are on disk, so
// a failure while writing any of them (a full disk, a refused name) leaves
// every old file as it was. The renames then follow one another.
void WriteFilesSafely(std::span<const FileToWrite> files);

// Writes all of bytes to an open file, going on after short writes and
// interruptions; false on an error.
bool WriteAllBytes(int fd, std::span<const std::byte> bytes);

}  // namespace didactics
