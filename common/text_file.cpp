#include "common/text_file.h"

#include <fstream>

#include "common/errors.h"

namespace didactics {

std::optional<std::string> ReadWholeFile(const std::string& fileName, int64_t maxBytes) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) ThrowCannotOpen(fileName);
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0) ThrowCannotOpen(fileName);
    if (size > maxBytes) return std::nullopt;
    file.seekg(0, std::ios::beg);
    std::string text(static_cast<size_t>(size), '\0');
    if (!file.read(text.data(), size)) ThrowReadBeyondEnd(fileName);
    return text;
}

std::vector<std::string_view> SplitLines(std::string_view text, LineEnds ends) {
    const bool crEnds = ends == LineEnds::CrLfLfOrCr;
    std::vector<std::string_view> lines;
    // Each line without its end; with LF only, a CR that stands last in a
    // line (before its LF or at the end of the text) is dropped.
    const auto take = [&](size_t start, size_t stop) {
        std::string_view line = text.substr(start, stop - start);
        if (!crEnds && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
    };
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && !(crEnds && text[i] == '\r')) continue;
        take(start, i);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) take(start, text.size());
    return lines;
}

}  // namespace didactics
