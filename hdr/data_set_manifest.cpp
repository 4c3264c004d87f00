#include "hdr/data_set_manifest.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "common/errors.h"
#include "common/text_file.h"

namespace didactics {
namespace {

constexpr char kFirstLine[] = "Didactics data set manifest";

[[noreturn]] void ThrowBadManifest(const std::string& fileName, size_t line, Message what) {
    throw Error(
        Message(DIDACTICS_TR_NOOP("Message", "Invalid manifest file {file}: line {line} {what}"))
            .Text("file", fileName)
            .Whole("line", static_cast<long long>(line))
            .Part("what", std::move(what)));
}

// A run name or a folder name: one or more characters, no blanks or controls.
bool IsName(std::string_view word) {
    if (word.empty()) return false;
    for (const char c : word) {
        // Without the cast, bytes above 127, as in UTF-8 names, would be negative where char is
        // signed and be refused as controls.
        if (static_cast<unsigned char>(c) <= ' ' || c == 127) return false;
    }
    return true;
}

// The words of a line split at single blanks.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (true) {
        const size_t blank = line.find(' ', start);
        // Two blanks in a row give an empty word between them, so a doubled blank makes the word
        // count wrong and ParseManifest refuses the line.
        words.push_back(
            line.substr(start, blank == std::string_view::npos ? blank : blank - start));
        if (blank == std::string_view::npos) return words;
        start = blank + 1;
    }
}

// The whole text must be the number: "12x" stops at the x and fails, as does a value too large for
// Number.
template <class Number>
bool ReadNumber(std::string_view text, Number& value, int base) {
    if (text.empty() || text.size() > 20) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string ManifestNameOf(const std::string& indexName) {
    return indexName + ".manifest";
}

void SampleChecksum::Add(const unsigned char* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 0x100000001b3ULL;
    }
}

// The length goes in first as eight bytes, lowest first, whatever the machine's byte order: 258
// gives 2, 1 and six zeros. Files with equal used bytes but different lengths thus feed different
// input.
void SampleChecksum::AddFile(const unsigned char* used, size_t usedBytes, uint64_t fileBytes) {
    unsigned char length[8];
    for (int k = 0; k < 8; ++k) length[k] = static_cast<unsigned char>(fileBytes >> (8 * k));
    Add(length, sizeof length);
    Add(used, usedBytes);
}

std::string FormatManifest(const DataSetManifest& manifest) {
    std::string text = std::string(kFirstLine) + "\nrun " + manifest.RunId + "\n";
    for (const auto& [name, folder] : manifest.Folders) {
        char checksum[17];
        // Padded with zeros to the 16 digits ParseManifest insists on: 255 becomes
        // 00000000000000ff.
        std::snprintf(checksum, sizeof checksum, "%016llx",
                      static_cast<unsigned long long>(folder.Checksum));
        text += "folder " + name + " " + std::to_string(folder.FileCount) + " " + checksum + "\n";
    }
    return text;
}

DataSetManifest ParseManifest(const std::string& text, const std::string& fileName) {
    const std::vector<std::string_view> lines = SplitLines(text, LineEnds::LfOrCrLf);
    if (lines.empty() || lines[0] != kFirstLine) {
        ThrowBadManifest(
            fileName, 1,
            Message(DIDACTICS_TR_NOOP("Message", "is not \"{first}\"")).Text("first", kFirstLine));
    }
    DataSetManifest manifest;
    if (lines.size() < 2)
        ThrowBadManifest(fileName, 2,
                         Message(DIDACTICS_TR_NOOP("Message", "is missing (the run)")));
    const std::vector<std::string_view> run = Words(lines[1]);
    if (run.size() != 2 || run[0] != "run" || !IsName(run[1])) {
        ThrowBadManifest(
            fileName, 2,
            Message(DIDACTICS_TR_NOOP("Message", "is not \"run\" and the run's name")));
    }
    manifest.RunId = std::string(run[1]);
    for (size_t n = 2; n < lines.size(); ++n) {
        const std::vector<std::string_view> words = Words(lines[n]);
        ManifestFolder folder;
        if (words.size() != 4 || words[0] != "folder" || !IsName(words[1]) ||
            !ReadNumber(words[2], folder.FileCount, 10) || folder.FileCount < 0 ||
            words[3].size() != 16 || !ReadNumber(words[3], folder.Checksum, 16)) {
            ThrowBadManifest(
                fileName, n + 1,
                Message(DIDACTICS_TR_NOOP(
                    "Message", "is not \"folder\", a folder's name, its file count and checksum")));
        }
        if (!manifest.Folders.emplace(std::string(words[1]), folder).second) {
            ThrowBadManifest(fileName, n + 1,
                             Message(DIDACTICS_TR_NOOP("Message", "names a folder listed before")));
        }
    }
    return manifest;
}

}  // namespace didactics
