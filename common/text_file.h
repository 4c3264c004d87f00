// Reading a text file whole and splitting a text into lines, for the readers
// of the program's data files (the Plot Editor's measurements, the HDR
// window's index files).
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace didactics {

// What a file that is no regular file is, as a message says it ("a folder",
// "a named pipe (FIFO)", "a device", "a socket"), or "" for a regular file.
// mode is st_mode of stat().
// A noun of the catalogue, so a sentence of any language can hold it.
const char* KindOfNonRegularFile(unsigned mode);

// Opens fileName for reading when it is a regular file (a link to one is
// one) and gives its descriptor. Anything else is refused before it is read,
// with the file and what it is: "Cannot open file <name>: it is a named pipe
// (FIFO), not a file". A pipe's or a device's open never waits for a writer
// (O_NONBLOCK until the kind is known), so no input can hold the program up.
// A file that cannot be opened raises "Cannot open file <name>".
int OpenRegularFile(const std::string& fileName);

// The same, as a stdio stream for binary reading, never null.
std::FILE* OpenRegularFileStream(const std::string& fileName);

// The whole content of fileName, byte for byte, or nothing when the file is
// longer than maxBytes: its length is taken from the open file before any
// room is made for it, so no size on disk can make the program allocate it.
// What a file too large means is the caller's to say. Raises Error "Cannot
// open file <name>" when it cannot be opened or is no regular file
// (OpenRegularFile), "Read beyond end of file <name>" when fewer bytes can be
// read than its length promised.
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
