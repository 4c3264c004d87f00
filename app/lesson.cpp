#include "app/lesson.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/errors.h"
#include "common/safe_file.h"
#include "common/text_file.h"
#include "plot/measurements.h"

namespace app {

namespace {

using didactics::Field;
using didactics::FieldError;
using didactics::FieldKind;
using didactics::FieldValue;

// Larger files are no lesson: refused before they are read whole.
constexpr qint64 kLessonBytesMax = 1 << 20;

constexpr std::string_view kEntries[] = {"version",   "title", "notes", "open",
                                         "geometric", "view",  "plot",  "hdr"};

// Runs fn(settings, fields) on the tool's part of the settings.
template <class Settings, class Fn>
decltype(auto) OnTool(Tool tool, Settings& all, Fn&& fn) {
    switch (tool) {
        case Tool::View:
            return fn(all.View, didactics::ViewFields());
        case Tool::Plot:
            return fn(all.Plot, didactics::PlotEditorFields());
        case Tool::Hdr:
            return fn(all.Hdr, didactics::HdrFields());
        case Tool::Geometric:
            break;
    }
    return fn(all.Geometric, didactics::GeometricFields());
}

// A field's error as the lesson names it: "geometric.a: 7 is outside 0..2".
didactics::Error ToolFieldError(const std::string& where, Tool tool, const FieldError& error) {
    return didactics::Error(
        didactics::Message(DIDACTICS_TR_NOOP("Message", "{where}: {tool}.{field}: {problem}"))
            .Text("where", where)
            .Text("tool", std::string(ToolName(tool)))
            .Text("field", error.Field())
            .Part("problem", error.Problem()));
}

// "{where}: {tool}.{name}: not a setting of {tool}".
didactics::Error NotASetting(const std::string& where, Tool tool, const std::string& name) {
    return didactics::Error(
        didactics::Message(
            DIDACTICS_TR_NOOP("Message", "{where}: {tool}.{field}: not a setting of {tool}"))
            .Text("where", where)
            .Text("tool", std::string(ToolName(tool)))
            .Text("field", name));
}

didactics::Message ToolList() {
    return didactics::Message(DIDACTICS_TR_NOOP("Message", "{some} or {last}"))
        .Text("some", "geometric, view, plot")
        .Text("last", "hdr");
}

// A JSON value as a field's value: numbers, switches and texts as they are;
// a value of another JSON type is given in a form the field's check refuses,
// so the message says what the field expects.
FieldValue JsonFieldValue(const didactics::FieldSpec& field, const QJsonValue& value) {
    if (value.isDouble()) return value.toDouble();
    if (value.isBool()) return value.toBool();
    if (value.isString()) return value.toString().toStdString();
    switch (field.Kind) {
        case FieldKind::Number:
        case FieldKind::Integer:
        case FieldKind::Switch:
            return std::string();
        case FieldKind::Choice:
        case FieldKind::Text:
            break;
    }
    return 0.0;
}

template <class Settings>
void ReadTool(const QJsonObject& object, std::span<const Field<Settings>> fields, Tool tool,
              const std::string& fileName, Settings& settings) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string name = it.key().toStdString();
        const Field<Settings>* field = didactics::FindField(fields, name);
        if (!field) {
            throw NotASetting(fileName, tool, name);
        }
        try {
            didactics::SetField(*field, settings, JsonFieldValue(*field, it.value()));
        } catch (const FieldError& error) {
            throw ToolFieldError(fileName, tool, error);
        }
    }
    if (auto error = Validate(settings)) throw ToolFieldError(fileName, tool, *error);
}

// A number as the lesson writes it: a value that came from a float (most
// tools keep floats) with the float's shortest text, so 0.1 stays 0.1.
std::string NumberText(double value) {
    const float single = static_cast<float>(value);
    if (std::isfinite(value) && static_cast<double>(single) == value) {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, single);
        return std::string(buffer, result.ptr);
    }
    return didactics::ShortestText(value);
}

std::string JsonString(const std::string& text) {
    // QJsonDocument writes the one escaping JSON takes; the array is dropped.
    QByteArray bytes =
        QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return bytes.mid(1, bytes.size() - 2).toStdString();
}

std::string JsonValueText(const FieldValue& value) {
    if (const double* number = std::get_if<double>(&value)) return NumberText(*number);
    if (const bool* on = std::get_if<bool>(&value)) return *on ? "true" : "false";
    return JsonString(std::get<std::string>(value));
}

// A relative name in a lesson is from the lesson's folder.
std::string FromLessonFolder(const QString& lessonPath, const std::string& name) {
    const QString decoded = QFile::decodeName(name.c_str());
    if (QFileInfo(decoded).isAbsolute()) return name;
    return QFile::encodeName(QDir::cleanPath(QFileInfo(lessonPath).absoluteDir().filePath(decoded)))
        .toStdString();
}

// "where: hdr.folder: what", as a field's error reads.
didactics::Error NamedFileError(const std::string& where, Tool tool, const char* field,
                                didactics::Message what) {
    return didactics::Error(
        didactics::Message(DIDACTICS_TR_NOOP("Message", "{where}: {tool}.{field}: {problem}"))
            .Text("where", where)
            .Text("tool", std::string(ToolName(tool)))
            .Text("field", field)
            .Part("problem", std::move(what)));
}

// The HDR tool's folder must hold a data set's index; it is opened as every
// reader opens files, so a pipe, a device or a folder in its place is refused
// at once rather than read (the tool reads the data set itself when it opens).
void CheckHdrFolder(const std::string& where, const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        throw NamedFileError(
            where, Tool::Hdr, "folder",
            didactics::Message(DIDACTICS_TR_NOOP("Message", "there is no folder {name}"))
                .Text("name", folder));
    }
    if (!S_ISDIR(info.st_mode)) {
        throw NamedFileError(
            where, Tool::Hdr, "folder",
            didactics::Message(DIDACTICS_TR_NOOP("Message", "{name} is {kind}, not a folder"))
                .Text("name", folder)
                .Part("kind", didactics::Message(didactics::KindOfNonRegularFile(info.st_mode))));
    }
    const std::string index = folder + "/Inter_dat.ttxt.txt";
    if (::stat(index.c_str(), &info) != 0) {
        throw NamedFileError(
            where, Tool::Hdr, "folder",
            didactics::Message(
                DIDACTICS_TR_NOOP("Message", "{name} holds no data set (Inter_dat.ttxt.txt)"))
                .Text("name", folder));
    }
    try {
        ::close(didactics::OpenRegularFile(index));
    } catch (const didactics::Error& e) {
        throw NamedFileError(where, Tool::Hdr, "folder", e.What());
    }
}

// The Plot Editor's file must be a measurement; it is read here as the tool
// reads it, so a file the tool would refuse is refused before anything opens.
void CheckPlotFile(const std::string& where, const std::string& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        throw NamedFileError(
            where, Tool::Plot, "file",
            didactics::Message(DIDACTICS_TR_NOOP("Message", "there is no file {name}"))
                .Text("name", file));
    }
    didactics::TMDatas data;
    try {
        data.LoadFromFile(file);
    } catch (const didactics::Error& e) {
        throw NamedFileError(where, Tool::Plot, "file", e.What());
    }
    if (!data.Loaded) {
        throw NamedFileError(
            where, Tool::Plot, "file",
            didactics::Message(DIDACTICS_TR_NOOP("Message", "{name} is not a measurement"))
                .Text("name", file));
    }
}

}  // namespace

void CheckNamedFiles(const ToolSettings& settings, Tool tool, const std::string& where) {
    if (tool == Tool::Hdr && !settings.Hdr.DataFolder.empty()) {
        CheckHdrFolder(where, settings.Hdr.DataFolder);
    }
    if (tool == Tool::Plot && !settings.Plot.File.empty()) CheckPlotFile(where, settings.Plot.File);
}

std::string_view ToolName(Tool tool) {
    return kToolNames[static_cast<size_t>(tool)];
}

std::optional<Tool> ToolNamed(std::string_view name) {
    for (size_t i = 0; i < kToolNames.size(); ++i) {
        if (kToolNames[i] == name) return kTools[i];
    }
    return std::nullopt;
}

bool Lesson::Opens(Tool tool) const {
    return std::find(Open.begin(), Open.end(), tool) != Open.end();
}

const std::string& LessonText::In(std::string_view language) const {
    if (language == "pl") return Polish.empty() ? English : Polish;
    return English.empty() ? Polish : English;
}

Lesson ParseLesson(const QByteArray& bytes, const std::string& fileName,
                   std::string_view language) {
    const auto fail = [&](didactics::Message what) {
        return didactics::Error(didactics::Message(DIDACTICS_TR_NOOP("Message", "{file}: {what}"))
                                    .Text("file", fileName)
                                    .Part("what", std::move(what)));
    };
    const auto failWith = [&](const char* sentence) { return fail(didactics::Message(sentence)); };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        throw fail(didactics::Message(
                       DIDACTICS_TR_NOOP(
                           "Message", "not a lesson: the JSON is broken at byte {byte} ({reason})"))
                       .Whole("byte", parseError.offset)
                       .Text("reason", parseError.errorString().toStdString()));
    }
    if (!document.isObject())
        throw failWith(DIDACTICS_TR_NOOP("Message", "not a lesson: a lesson is one JSON object"));
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string key = it.key().toStdString();
        if (std::find(std::begin(kEntries), std::end(kEntries), key) == std::end(kEntries)) {
            throw fail(
                didactics::Message(
                    DIDACTICS_TR_NOOP(
                        "Message",
                        "{entry}: not a lesson entry (version, title, notes, open, or a tool: "
                        "{tools})"))
                    .Text("entry", key)
                    .Part("tools", ToolList()));
        }
    }

    const QJsonValue version = object.value("version");
    if (version.isUndefined())
        throw failWith(DIDACTICS_TR_NOOP("Message", "version: missing (1 is expected)"));
    if (!version.isDouble() || version.toDouble() < 1 ||
        version.toDouble() != std::trunc(version.toDouble())) {
        throw failWith(DIDACTICS_TR_NOOP("Message", "version: a whole number from 1 is expected"));
    }
    if (version.toDouble() > kLessonVersion) {
        throw fail(
            didactics::Message(
                DIDACTICS_TR_NOOP(
                    "Message",
                    "version: {version} is newer than this program reads ({newest}); a newer "
                    "Didactics opens it"))
                .Number("version", version.toDouble())
                .Whole("newest", kLessonVersion));
    }

    Lesson lesson;
    // A text, or an object of texts by language; the chosen language's text,
    // or the other's, goes to shown.
    const auto readText = [&](const char* name, const QJsonValue& value, std::string& shown,
                              LessonText& both) {
        if (value.isString()) {
            shown = value.toString().toStdString();
            // Warnings are written in the language messages are shown in.
            lesson.Warnings.push_back(didactics::ShownText(
                didactics::Message(
                    DIDACTICS_TR_NOOP("Message",
                                      "{entry}: one text for both languages (English and Polish "
                                      "texts are written {texts})"))
                    .Text("entry", name)
                    .Text("texts", "{\"en\": ..., \"pl\": ...}")));
            return;
        }
        if (!value.isObject()) {
            throw fail(didactics::Message(
                           DIDACTICS_TR_NOOP("Message",
                                             "{entry}: a text is expected, or texts by language "
                                             "({texts})"))
                           .Text("entry", name)
                           .Text("texts", "{\"en\": ..., \"pl\": ...}"));
        }
        const QJsonObject texts = value.toObject();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            const std::string key = it.key().toStdString();
            if (std::find(kLessonLanguages.begin(), kLessonLanguages.end(), key) ==
                kLessonLanguages.end()) {
                throw fail(didactics::Message(
                               DIDACTICS_TR_NOOP("Message",
                                                 "{entry}.{language}: not a language of the "
                                                 "program (en, pl)"))
                               .Text("entry", name)
                               .Text("language", key));
            }
            if (!it.value().isString()) {
                throw fail(
                    didactics::Message(
                        DIDACTICS_TR_NOOP("Message", "{entry}.{language}: a text is expected"))
                        .Text("entry", name)
                        .Text("language", key));
            }
            (key == "en" ? both.English : both.Polish) = it.value().toString().toStdString();
        }
        if (both.Empty()) {
            throw fail(
                didactics::Message(DIDACTICS_TR_NOOP("Message", "{entry}: no text in any language"))
                    .Text("entry", name));
        }
        if (both.English.empty()) {
            lesson.Warnings.push_back(didactics::ShownText(
                didactics::Message(
                    DIDACTICS_TR_NOOP("Message",
                                      "{entry}: no English text (the Polish one is shown)"))
                    .Text("entry", name)));
        }
        if (both.Polish.empty()) {
            lesson.Warnings.push_back(didactics::ShownText(
                didactics::Message(
                    DIDACTICS_TR_NOOP("Message",
                                      "{entry}: no Polish text (the English one is shown)"))
                    .Text("entry", name)));
        }
        shown = both.In(language);
    };
    const QJsonValue title = object.value("title");
    if (title.isUndefined()) throw failWith(DIDACTICS_TR_NOOP("Message", "title: missing"));
    readText("title", title, lesson.Title, lesson.Titles);
    const QJsonValue notes = object.value("notes");
    if (!notes.isUndefined()) readText("notes", notes, lesson.Notes, lesson.NotesTexts);
    const QJsonValue open = object.value("open");
    if (!open.isUndefined()) {
        if (!open.isArray())
            throw failWith(DIDACTICS_TR_NOOP("Message", "open: a list of tools is expected"));
        for (const QJsonValue& entry : open.toArray()) {
            const std::optional<Tool> tool =
                entry.isString() ? ToolNamed(entry.toString().toStdString()) : std::nullopt;
            if (!tool) {
                if (!entry.isString()) {
                    throw fail(
                        didactics::Message(
                            DIDACTICS_TR_NOOP("Message", "open: an entry is not a tool ({tools})"))
                            .Part("tools", ToolList()));
                }
                throw fail(
                    didactics::Message(
                        DIDACTICS_TR_NOOP("Message", "open: '{entry}' is not a tool ({tools})"))
                        .Text("entry", entry.toString().toStdString())
                        .Part("tools", ToolList()));
            }
            if (!lesson.Opens(*tool)) lesson.Open.push_back(*tool);
        }
    }
    for (Tool tool : kTools) {
        const QJsonValue part =
            object.value(QString::fromUtf8(ToolName(tool).data(), ToolName(tool).size()));
        if (part.isUndefined()) continue;
        if (!part.isObject())
            throw fail(
                didactics::Message(
                    DIDACTICS_TR_NOOP("Message", "{tool}: an object of settings is expected"))
                    .Text("tool", std::string(ToolName(tool))));
        OnTool(tool, lesson.Settings, [&](auto& settings, auto fields) {
            ReadTool(part.toObject(), fields, tool, fileName, settings);
        });
        lesson.Given[static_cast<size_t>(tool)] = true;
    }
    return lesson;
}

Lesson ReadLesson(const QString& path, std::string_view language) {
    const std::string name = QFile::encodeName(path).toStdString();
    // Opened as every reader opens files: a folder, a pipe or a device is
    // refused with what it is, and nothing waits for a pipe's writer.
    std::optional<std::string> bytes;
    try {
        bytes = didactics::ReadWholeFile(name, kLessonBytesMax);
    } catch (const didactics::Error& e) {
        // What the file is, when the reader said so ("it is a folder").
        if (const didactics::Message* detail = e.What().PartNamed("detail")) {
            throw didactics::Error(
                didactics::Message(
                    DIDACTICS_TR_NOOP("Message", "Cannot read file {file}: {detail}"))
                    .Text("file", name)
                    .Part("detail", *detail));
        }
        throw didactics::Error(
            didactics::Message(DIDACTICS_TR_NOOP("Message", "Cannot read file {file}"))
                .Text("file", name));
    }
    if (!bytes) {
        throw didactics::Error(
            didactics::Message(
                DIDACTICS_TR_NOOP(
                    "Message",
                    "{file}: not a lesson: {bytes} bytes, a lesson holds at most {most}"))
                .Text("file", name)
                .Whole("bytes", QFileInfo(path).size())
                .Whole("most", kLessonBytesMax));
    }
    Lesson lesson = ParseLesson(QByteArray::fromStdString(*bytes), name, language);
    lesson.Folder = QFile::encodeName(QFileInfo(path).absolutePath()).toStdString();
    auto& hdr = lesson.Settings.Hdr;
    if (!hdr.DataFolder.empty()) hdr.DataFolder = FromLessonFolder(path, hdr.DataFolder);
    auto& plot = lesson.Settings.Plot;
    if (!plot.File.empty()) plot.File = FromLessonFolder(path, plot.File);
    for (Tool tool : {Tool::Hdr, Tool::Plot}) {
        if (lesson.Given[static_cast<size_t>(tool)]) CheckNamedFiles(lesson.Settings, tool, name);
    }
    return lesson;
}

QByteArray LessonJson(const Lesson& lesson) {
    std::string text = "{\n  \"version\": " + std::to_string(kLessonVersion) + ",\n";
    // Texts by language where the lesson has them, else the one text.
    const auto textJson = [](const LessonText& both, const std::string& one) {
        if (both.Empty()) return JsonString(one);
        std::string json = "{";
        if (!both.English.empty()) json += "\"en\": " + JsonString(both.English);
        if (!both.English.empty() && !both.Polish.empty()) json += ", ";
        if (!both.Polish.empty()) json += "\"pl\": " + JsonString(both.Polish);
        return json + "}";
    };
    text += "  \"title\": " + textJson(lesson.Titles, lesson.Title) + ",\n";
    if (!lesson.Notes.empty()) {
        text += "  \"notes\": " + textJson(lesson.NotesTexts, lesson.Notes) + ",\n";
    }
    text += "  \"open\": [";
    for (size_t i = 0; i < lesson.Open.size(); ++i) {
        text += (i ? ", \"" : "\"") + std::string(ToolName(lesson.Open[i])) + "\"";
    }
    text += "]";
    for (Tool tool : kTools) {
        if (!lesson.Given[static_cast<size_t>(tool)]) continue;
        text += ",\n  \"" + std::string(ToolName(tool)) + "\": {";
        OnTool(tool, lesson.Settings, [&](const auto& settings, auto fields) {
            bool first = true;
            for (const auto& field : fields) {
                text += (first ? "\n    \"" : ",\n    \"") + std::string(field.Name) +
                        "\": " + JsonValueText(field.Get(settings));
                first = false;
            }
        });
        text += "\n  }";
    }
    text += "\n}\n";
    return QByteArray::fromStdString(text);
}

void WriteLesson(const QString& path, const Lesson& lesson) {
    const QByteArray bytes = LessonJson(lesson);
    didactics::WriteFileSafely(QFile::encodeName(path).toStdString(),
                               std::as_bytes(std::span(bytes.constData(), bytes.size())));
}

ToolLink ParseToolLink(const std::string& link) {
    const QUrl url(QString::fromStdString(link), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "didactics") {
        throw didactics::Error(
            didactics::Message(DIDACTICS_TR_NOOP("Message", "{link}: not a link to a tool"))
                .Text("link", link));
    }
    const std::optional<Tool> tool = ToolNamed(url.path().toStdString());
    if (!tool) {
        throw didactics::Error(
            didactics::Message(
                DIDACTICS_TR_NOOP("Message", "{link}: '{name}' is not a tool ({tools})"))
                .Text("link", link)
                .Text("name", url.path().toStdString())
                .Part("tools", ToolList()));
    }
    ToolLink result;
    result.Target = *tool;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        result.Values.emplace_back(name.toStdString(), value.toStdString());
    }
    return result;
}

ToolSettings WithLink(const ToolSettings& settings, const ToolLink& link,
                      const std::string& linkText) {
    ToolSettings result = settings;
    const std::string where = didactics::Printable(linkText);
    OnTool(link.Target, result, [&](auto& toolSettings, auto fields) {
        for (const auto& [name, text] : link.Values) {
            const auto* field = didactics::FindField(fields, name);
            if (!field) {
                throw NotASetting(where, link.Target, name);
            }
            try {
                didactics::SetField(*field, toolSettings, didactics::ParseFieldText(*field, text));
            } catch (const FieldError& error) {
                throw ToolFieldError(where, link.Target, error);
            }
        }
        if (auto error = Validate(toolSettings)) throw ToolFieldError(where, link.Target, *error);
    });
    // The files a link names are checked as a lesson's are; a file the tool
    // already had is its own business.
    for (const auto& [name, text] : link.Values) {
        if ((link.Target == Tool::Hdr && name == "folder") ||
            (link.Target == Tool::Plot && name == "file")) {
            CheckNamedFiles(result, link.Target, where);
        }
    }
    return result;
}

}  // namespace app
