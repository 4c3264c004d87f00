// Reading a text file whole and splitting a text into lines, for the readers
// of the program's data files (the Plot Editor's measurements, the HDR
// window's index files).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace didactics {

// The whole content of fileName, byte for byte, or nothing when the file is
// longer than maxBytes: its length is taken from the open file before any
// room is made for it, so no size on disk can make the program allocate it.
// What a file too large means is the caller's to say. Raises Error "Cannot
// open file <name>" when it cannot be opened or has no length (a pipe, a
// terminal), "Read beyond end of file <name>" when fewer bytes can be read
// than its length promised.
std::optional<std::string> ReadWholeFile(const std::string& fileName, int64_t maxBytes);

// Which characters end a line.
enum class LineEnds {
    CrLfLfOrCr,  // CR LF, LF or a lone CR
    LfOrCrLf,    // LF; a CR just before it, or at the very end, is dropped; any
                 // other CR is a character of its line
};

// The lines of text without their ends. A final line end does not start
// another line, so "a\n" is one line and "" none.
std::vector<std::string_view> SplitLines(std::string_view text,
                                         LineEnds ends = LineEnds::CrLfLfOrCr);

}  // namespace didactics
