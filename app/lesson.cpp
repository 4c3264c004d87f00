#include "app/lesson.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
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
#include <functional>

#include "common/errors.h"
#include "common/safe_file.h"
#include "common/text_file.h"
#include "common/whole_folder.h"
#include "plot/measurements.h"

namespace app {

namespace {

using didactics::Field;
using didactics::FieldError;
using didactics::FieldKind;
using didactics::FieldValue;

// Larger files are no lesson: refused before they are read whole.
constexpr qint64 kLessonBytesMax = 1 << 20;

// Besides the tools' objects.
constexpr std::string_view kEntries[] = {"version", "title", "notes", "open", "steps"};
constexpr std::string_view kStepEntries[] = {"title", "notes", "open"};

template <size_t N>
bool IsEntry(const std::string_view (&entries)[N], const std::string& key) {
    return std::find(std::begin(entries), std::end(entries), key) != std::end(entries) ||
           ToolNamed(key).has_value();
}
// A file the lesson's data holds is read whole before it is written; larger
// ones are no measurement of this program's.
constexpr qint64 kDataFileBytesMax = qint64{1} << 30;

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
    std::string some;
    for (size_t i = 0; i + 1 < kToolNames.size(); ++i) {
        some += (i ? ", " : "") + std::string(kToolNames[i]);
    }
    return didactics::Message(DIDACTICS_TR_NOOP("Message", "{some} or {last}"))
        .Text("some", some)
        .Text("last", std::string(kToolNames.back()));
}

// A JSON value as a field's value: numbers, switches and texts as they are;
// a value of another JSON type is given in a form the field's check refuses,
// so the message says what the field expects.
FieldValue JsonFieldValue(const didactics::FieldSpec& field, const QJsonValue& value) {
    // The JSON type decides here, not the field's kind: a string given for a number field goes on
    // as a string and is left to SetField to judge.
    if (value.isDouble()) return value.toDouble();
    if (value.isBool()) return value.toBool();
    if (value.isString()) return value.toString().toStdString();
    // Only null, an array or an object gets this far. A number or switch field then receives a
    // text, a choice or text field the number 0.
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
void ReadTool(const QJsonObject& object, const ToolRecord<Settings>& record,
              const std::string& fileName, Settings& settings) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string name = it.key().toStdString();
        const Field<Settings>* field = didactics::FindField(record.Fields(), name);
        if (!field) {
            throw NotASetting(fileName, record.Id, name);
        }
        try {
            didactics::SetField(*field, settings, JsonFieldValue(*field, it.value()));
        } catch (const FieldError& error) {
            throw ToolFieldError(fileName, record.Id, error);
        }
    }
    if (auto error = record.Check(settings)) throw ToolFieldError(fileName, record.Id, *error);
}

// A number as the lesson writes it: a value that came from a float (most
// tools keep floats) with the float's shortest text, so 0.1 stays 0.1.
std::string NumberText(double value) {
    const float single = static_cast<float>(value);
    // A float 0.1 widened to double is 0.10000000149..., which survives the trip through float and
    // is written as 0.1. A double 0.1 does not survive it and goes to ShortestText. Infinity would
    // pass the equality test, so isfinite keeps it out of this branch.
    if (std::isfinite(value) && static_cast<double>(single) == value) {
        char buffer[32];
        // to_chars ignores the locale, so the decimal separator is a point as JSON needs. It
        // writes no terminating zero, hence the string built from two pointers.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, single);
        return std::string(buffer, result.ptr);
    }
    return didactics::ShortestText(value);
}

std::string JsonString(const std::string& text) {
    // QJsonDocument writes the one escaping JSON takes; the array is dropped.
    QByteArray bytes =
        QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    // Compact output for the text a is ["a"], 5 bytes; taking 3 bytes from position 1 leaves "a"
    // with its quotes.
    return bytes.mid(1, bytes.size() - 2).toStdString();
}

// Counterpart of JsonFieldValue: a number, a switch or, failing both, a text. std::get throws if
// the value holds anything else.
std::string JsonValueText(const FieldValue& value) {
    if (const double* number = std::get_if<double>(&value)) return NumberText(*number);
    if (const bool* on = std::get_if<bool>(&value)) return *on ? "true" : "false";
    return JsonString(std::get<std::string>(value));
}

// A relative name in a lesson is from the lesson's folder.
std::string FromLessonFolder(const QString& lessonPath, const std::string& name) {
    // With the lesson /l/ridges.didactics, ../data becomes /data, while an absolute name returns
    // unchanged. An empty name would become the lesson's folder itself, so ReadLesson tests for
    // that before calling.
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

}  // namespace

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

void CheckNamedFiles(const ToolSettings& settings, Tool tool, const std::string& where) {
    WithTool(tool, [&](const auto& record) {
        const auto* field = NamedDataField(record);
        if (!field || !record.CheckNamed) return;
        const std::string name = didactics::AsText(field->Get(record.Of(settings)));
        if (!name.empty()) record.CheckNamed(where, name);
    });
}

std::string_view ToolName(Tool tool) {
    std::string_view name;
    WithTool(tool, [&](const auto& record) { name = record.Name; });
    return name;
}

std::optional<Tool> ToolNamed(std::string_view name) {
    std::optional<Tool> tool;
    ForEachTool([&](const auto& record) {
        if (record.Name == name) tool = record.Id;
    });
    return tool;
}

// ParseLesson also calls this while it fills Open, to keep a tool from being listed twice.
bool Lesson::Opens(Tool tool) const {
    return std::find(Open.begin(), Open.end(), tool) != Open.end();
}

const std::string& LessonText::In(std::string_view language) const {
    if (language == "pl") return Polish.empty() ? English : Polish;
    return English.empty() ? Polish : English;
}

std::vector<Tool> Lesson::OpenInStep(size_t step) const {
    std::vector<Tool> tools = Open;
    if (step < Steps.size()) {
        for (Tool tool : Steps[step].Open) {
            if (std::find(tools.begin(), tools.end(), tool) == tools.end()) tools.push_back(tool);
        }
    }
    return tools;
}

namespace {

// fn(settings of the tool, its field naming data) for every tool whose
// settings name data.
template <class All, class Fn>
void ForEachNamedData(All& settings, Fn&& fn) {
    ForEachTool([&](const auto& record) {
        if (const auto* field = NamedDataField(record)) fn(record, record.Of(settings), *field);
    });
}

// The data of that kind the lesson and its steps name, each once.
std::vector<std::string> NamesOf(const Lesson& lesson, NamedData kind) {
    std::vector<std::string> names;
    const auto add = [&](const ToolSettings& settings) {
        ForEachNamedData(settings, [&](const auto& record, const auto& part, const auto& field) {
            const std::string name = didactics::AsText(field.Get(part));
            if (record.Names == kind && !name.empty() &&
                std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        });
    };
    add(lesson.Settings);
    for (const LessonStep& step : lesson.Steps) add(step.Settings);
    return names;
}

}  // namespace

std::vector<std::string> Lesson::HdrFolders() const {
    return NamesOf(*this, NamedData::Folder);
}

std::vector<std::string> Lesson::PlotFiles() const {
    return NamesOf(*this, NamedData::File);
}

namespace {

using Fail = std::function<didactics::Error(didactics::Message)>;

// The "open" list of a lesson or a step, each tool once.
void ReadOpen(const QJsonValue& open, std::vector<Tool>& tools, const Fail& fail) {
    if (open.isUndefined()) return;
    if (!open.isArray())
        throw fail(
            didactics::Message(DIDACTICS_TR_NOOP("Message", "open: a list of tools is expected")));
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
            throw fail(didactics::Message(
                           DIDACTICS_TR_NOOP("Message", "open: '{entry}' is not a tool ({tools})"))
                           .Text("entry", entry.toString().toStdString())
                           .Part("tools", ToolList()));
        }
        if (std::find(tools.begin(), tools.end(), *tool) == tools.end()) tools.push_back(*tool);
    }
}

// A warning of the lesson, or of its step (1 and on; 0 for the lesson itself),
// in the language messages are shown in.
std::string Warning(didactics::Message what, size_t step) {
    if (step == 0) return didactics::ShownText(what);
    return didactics::ShownText(
        didactics::Message(DIDACTICS_TR_NOOP("Message", "step {step}: {what}"))
            .Whole("step", static_cast<long long>(step))
            .Part("what", std::move(what)));
}

// A title or notes: a text, or an object of texts by language. The chosen
// language's text, or the other's, goes to shown; what is sound but worth a
// look goes to warnings.
void ReadLessonText(const char* name, const QJsonValue& value, std::string_view language,
                    std::string& shown, LessonText& both, std::vector<std::string>& warnings,
                    size_t step, const Fail& fail) {
    if (value.isString()) {
        shown = value.toString().toStdString();
        warnings.push_back(Warning(
            didactics::Message(DIDACTICS_TR_NOOP("Message",
                                                 "{entry}: one text for both languages (English "
                                                 "and Polish texts are written {texts})"))
                .Text("entry", name)
                .Text("texts", "{\"en\": ..., \"pl\": ...}"),
            step));
        return;
    }
    if (!value.isObject()) {
        throw fail(didactics::Message(DIDACTICS_TR_NOOP("Message",
                                                        "{entry}: a text is expected, or texts by "
                                                        "language ({texts})"))
                       .Text("entry", name)
                       .Text("texts", "{\"en\": ..., \"pl\": ...}"));
    }
    const QJsonObject texts = value.toObject();
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        const std::string key = it.key().toStdString();
        if (std::find(kLessonLanguages.begin(), kLessonLanguages.end(), key) ==
            kLessonLanguages.end()) {
            throw fail(
                didactics::Message(DIDACTICS_TR_NOOP("Message",
                                                     "{entry}.{language}: not a language of the "
                                                     "program (en, pl)"))
                    .Text("entry", name)
                    .Text("language", key));
        }
        if (!it.value().isString()) {
            throw fail(didactics::Message(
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
        warnings.push_back(Warning(
            didactics::Message(
                DIDACTICS_TR_NOOP("Message", "{entry}: no English text (the Polish one is shown)"))
                .Text("entry", name),
            step));
    }
    if (both.Polish.empty()) {
        warnings.push_back(Warning(
            didactics::Message(
                DIDACTICS_TR_NOOP("Message", "{entry}: no Polish text (the English one is shown)"))
                .Text("entry", name),
            step));
    }
    shown = both.In(language);
}

// The tool objects of a lesson or a step, set over settings; where names the
// lesson (and the step) in messages.
void ReadTools(const QJsonObject& object, const std::string& where, ToolSettings& settings,
               std::array<bool, kToolCount>& given, const Fail& fail) {
    ForEachTool([&](const auto& record) {
        const QJsonValue part =
            object.value(QString::fromUtf8(record.Name.data(), record.Name.size()));
        if (part.isUndefined()) return;
        if (!part.isObject()) {
            throw fail(
                didactics::Message(
                    DIDACTICS_TR_NOOP("Message", "{tool}: an object of settings is expected"))
                    .Text("tool", std::string(record.Name)));
        }
        ReadTool(part.toObject(), record, where, record.Of(settings));
        given[static_cast<size_t>(record.Id)] = true;
    });
}

LessonStep ReadStep(const QJsonValue& value, size_t index, Lesson& lesson,
                    const std::string& fileName, std::string_view language) {
    const long long number = static_cast<long long>(index + 1);
    // The step named in messages: "lesson.didactics: step 2".
    const std::string where =
        didactics::ShownText(didactics::Message(DIDACTICS_TR_NOOP("Message", "{file}: step {step}"))
                                 .Text("file", fileName)
                                 .Whole("step", number));
    const Fail fail = [&](didactics::Message what) {
        return didactics::Error(
            didactics::Message(DIDACTICS_TR_NOOP("Message", "{file}: step {step}: {what}"))
                .Text("file", fileName)
                .Whole("step", number)
                .Part("what", std::move(what)));
    };
    if (!value.isObject()) {
        throw fail(didactics::Message(
            DIDACTICS_TR_NOOP("Message", "an object (title, notes, tools) is expected")));
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string key = it.key().toStdString();
        if (!IsEntry(kStepEntries, key)) {
            throw fail(
                didactics::Message(
                    DIDACTICS_TR_NOOP(
                        "Message",
                        "{entry}: not a step entry (title, notes, open, or a tool: {tools})"))
                    .Text("entry", key)
                    .Part("tools", ToolList()));
        }
    }
    LessonStep step;
    step.Settings = lesson.Settings;
    if (object.contains("title")) {
        ReadLessonText("title", object.value("title"), language, step.Title, step.Titles,
                       lesson.Warnings, index + 1, fail);
    }
    if (object.contains("notes")) {
        ReadLessonText("notes", object.value("notes"), language, step.Notes, step.NotesTexts,
                       lesson.Warnings, index + 1, fail);
    }
    ReadOpen(object.value("open"), step.Open, fail);
    ReadTools(object, where, step.Settings, step.Given, fail);
    return step;
}

}  // namespace

Lesson ParseLesson(const QByteArray& bytes, const std::string& fileName,
                   std::string_view language) {
    const Fail fail = [&](didactics::Message what) {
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
        if (!IsEntry(kEntries, key)) {
            throw fail(didactics::Message(DIDACTICS_TR_NOOP("Message",
                                                            "{entry}: not a lesson entry (version, "
                                                            "title, notes, open, steps, or a tool: "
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
    const QJsonValue title = object.value("title");
    if (title.isUndefined()) throw failWith(DIDACTICS_TR_NOOP("Message", "title: missing"));
    ReadLessonText("title", title, language, lesson.Title, lesson.Titles, lesson.Warnings, 0, fail);
    const QJsonValue notes = object.value("notes");
    if (!notes.isUndefined()) {
        ReadLessonText("notes", notes, language, lesson.Notes, lesson.NotesTexts, lesson.Warnings,
                       0, fail);
    }
    ReadOpen(object.value("open"), lesson.Open, fail);
    ReadTools(object, fileName, lesson.Settings, lesson.Given, fail);
    const QJsonValue steps = object.value("steps");
    if (!steps.isUndefined()) {
        if (!steps.isArray())
            throw failWith(DIDACTICS_TR_NOOP("Message", "steps: a list of steps is expected"));
        const QJsonArray list = steps.toArray();
        if (static_cast<size_t>(list.size()) > kLessonStepsMax) {
            throw fail(didactics::Message(
                           DIDACTICS_TR_NOOP("Message",
                                             "steps: {count} steps, a lesson holds at most {most}"))
                           .Whole("count", static_cast<long long>(list.size()))
                           .Whole("most", static_cast<long long>(kLessonStepsMax)));
        }
        for (qsizetype i = 0; i < list.size(); ++i) {
            lesson.Steps.push_back(
                ReadStep(list[i], static_cast<size_t>(i), lesson, fileName, language));
        }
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
    // The lesson's own names and then each step's, taken from the lesson's
    // folder and checked where the lesson or the step gives the tool; the
    // first fault is named.
    const auto resolve = [&](ToolSettings& settings, const std::array<bool, kToolCount>& given,
                             const std::string& where) {
        ForEachNamedData(settings, [&](const auto&, auto& part, const auto& field) {
            const std::string named = didactics::AsText(field.Get(part));
            if (!named.empty()) field.Set(part, FromLessonFolder(path, named));
        });
        // The data folders first, then the files.
        for (const NamedData kind : {NamedData::Folder, NamedData::File}) {
            ForEachNamedData(settings, [&](const auto& record, const auto&, const auto&) {
                if (record.Names == kind && given[static_cast<size_t>(record.Id)])
                    CheckNamedFiles(settings, record.Id, where);
            });
        }
    };
    resolve(lesson.Settings, lesson.Given, name);
    for (size_t i = 0; i < lesson.Steps.size(); ++i) {
        resolve(lesson.Steps[i].Settings, lesson.Steps[i].Given,
                name + ": step " + std::to_string(i + 1));
    }
    return lesson;
}

namespace {

std::string OpenText(const std::vector<Tool>& open) {
    std::string text = "[";
    for (size_t i = 0; i < open.size(); ++i) {
        text += (i ? ", \"" : "\"") + std::string(ToolName(open[i])) + "\"";
    }
    return text + "]";
}

// The given tools' objects, each field where base is null or the field's value
// differs from base's; indent before every line.
std::string ToolObjectsText(const ToolSettings& settings, const std::array<bool, kToolCount>& given,
                            const ToolSettings* base, const std::string& indent) {
    std::string text;
    ForEachTool([&](const auto& record) {
        if (!given[static_cast<size_t>(record.Id)]) return;
        text += ",\n" + indent + "\"" + std::string(record.Name) + "\": {";
        bool first = true;
        for (const auto& field : record.Fields()) {
            const FieldValue value = field.Get(record.Of(settings));
            if (base && field.Get(record.Of(*base)) == value) continue;
            text += (first ? "\n" : ",\n") + indent + "  \"" + std::string(field.Name) +
                    "\": " + JsonValueText(value);
            first = false;
        }
        text += first ? "}" : "\n" + indent + "}";
    });
    return text;
}

}  // namespace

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
    text += "  \"open\": " + OpenText(lesson.Open);
    text += ToolObjectsText(lesson.Settings, lesson.Given, nullptr, "  ");
    if (!lesson.Steps.empty()) {
        text += ",\n  \"steps\": [";
        for (size_t i = 0; i < lesson.Steps.size(); ++i) {
            const LessonStep& step = lesson.Steps[i];
            text += (i ? ",\n    {\n" : "\n    {\n");
            text += "      \"title\": " + textJson(step.Titles, step.Title);
            if (!step.Notes.empty()) {
                text += ",\n      \"notes\": " + textJson(step.NotesTexts, step.Notes);
            }
            if (!step.Open.empty()) text += ",\n      \"open\": " + OpenText(step.Open);
            text += ToolObjectsText(step.Settings, step.Given, &lesson.Settings, "      ");
            text += "\n    }";
        }
        text += "\n  ]";
    }
    text += "\n}\n";
    return QByteArray::fromStdString(text);
}

std::string RelativeToLesson(const QString& lessonPath, const std::string& name) {
    if (name.empty()) return name;
    const QDir folder(QFileInfo(lessonPath).absolutePath());
    const QString absolute = QFileInfo(QFile::decodeName(name.c_str())).absoluteFilePath();
    const QString relative = folder.relativeFilePath(absolute);
    if (relative.isEmpty() || QFileInfo(relative).isAbsolute() || relative == ".." ||
        relative.startsWith("../")) {
        return name;
    }
    return QFile::encodeName(relative).toStdString();
}

namespace {

// The lesson with every data folder and measurement renamed by rename.
template <class Rename>
Lesson Renamed(Lesson lesson, Rename rename) {
    const auto each = [&](ToolSettings& settings) {
        ForEachNamedData(settings, [&](const auto&, auto& part, const auto& field) {
            field.Set(part, rename(didactics::AsText(field.Get(part))));
        });
    };
    each(lesson.Settings);
    for (LessonStep& step : lesson.Steps) each(step.Settings);
    return lesson;
}

QByteArray ReadDataFile(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        throw didactics::Error(
            didactics::Message(DIDACTICS_TR_NOOP("Message", "Cannot read file {file}"))
                .Text("file", name));
    }
    if (file.size() > kDataFileBytesMax) {
        throw didactics::Error(
            didactics::Message(
                DIDACTICS_TR_NOOP("Message",
                                  "{file}: {bytes} bytes, more than a lesson's data file may hold "
                                  "({most})"))
                .Text("file", name)
                .Whole("bytes", static_cast<long long>(file.size()))
                .Whole("most", static_cast<long long>(kDataFileBytesMax)));
    }
    const QByteArray bytes = file.read(file.size());
    if (file.error() != QFileDevice::NoError || bytes.size() != file.size()) {
        throw didactics::Error(
            didactics::Message(DIDACTICS_TR_NOOP("Message", "Cannot read file {file}"))
                .Text("file", name));
    }
    return bytes;
}

// A name under "data/" not taken yet: the name, else name-2, name-3, ...
QString FreeDataName(const QString& wanted, std::vector<QString>& taken) {
    QString name = wanted.isEmpty() ? QStringLiteral("data") : wanted;
    const QFileInfo info(name);
    for (int n = 2; std::find(taken.begin(), taken.end(), name) != taken.end(); ++n) {
        name = info.completeBaseName() + "-" + QString::number(n) +
               (info.suffix().isEmpty() ? QString() : "." + info.suffix());
    }
    taken.push_back(name);
    return name;
}

}  // namespace

void WriteLesson(const QString& path, const Lesson& lesson) {
    const QByteArray bytes = LessonJson(
        Renamed(lesson, [&](const std::string& name) { return RelativeToLesson(path, name); }));
    didactics::WriteFileSafely(QFile::encodeName(path).toStdString(),
                               std::as_bytes(std::span(bytes.constData(), bytes.size())));
}

QString WriteLessonWithData(const QString& folder, const Lesson& lesson) {
    const QString target = QFileInfo(folder).absoluteFilePath();
    const QString lessonName = QFileInfo(target).fileName() + "." + kLessonSuffix;
    didactics::WholeFolderWriter writer(QFile::encodeName(target).toStdString(),
                                        QFile::encodeName(lessonName).toStdString());
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        writer.WriteFile(QFile::encodeName(name).toStdString(),
                         std::as_bytes(std::span(bytes.constData(), bytes.size())));
    };
    std::vector<QString> taken;
    std::vector<std::pair<std::string, std::string>> renamed;  // as written, in the folder
    for (const std::string& name : lesson.HdrFolders()) {
        const QString source = QFileInfo(QFile::decodeName(name.c_str())).absoluteFilePath();
        if (!QFileInfo(source).isDir()) {
            throw didactics::Error(
                didactics::Message(DIDACTICS_TR_NOOP("Message", "Cannot open folder {folder}"))
                    .Text("folder", name));
        }
        const QString inside = "data/" + FreeDataName(QFileInfo(source).fileName(), taken);
        const QDir from(source);
        QDirIterator files(source, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString relative = from.relativeFilePath(path);
            // What a killed writer left behind is no part of the data.
            bool unfinished = false;
            for (const QString& part : relative.split('/')) {
                unfinished |=
                    didactics::IsUnfinishedFolderName(QFile::encodeName(part).toStdString());
            }
            if (!unfinished) write(inside + "/" + relative, ReadDataFile(path));
        }
        renamed.emplace_back(name, QFile::encodeName(inside).toStdString());
    }
    for (const std::string& name : lesson.PlotFiles()) {
        const QString source = QFile::decodeName(name.c_str());
        const QString inside = "data/" + FreeDataName(QFileInfo(source).fileName(), taken);
        write(inside, ReadDataFile(source));
        renamed.emplace_back(name, QFile::encodeName(inside).toStdString());
    }
    const Lesson moved = Renamed(lesson, [&](const std::string& name) {
        for (const auto& [from, to] : renamed) {
            if (from == name) return to;
        }
        return name;
    });
    write(lessonName, LessonJson(moved));
    writer.Commit();
    return QDir(target).filePath(lessonName);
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
    WithTool(link.Target, [&](const auto& record) {
        auto& toolSettings = record.Of(result);
        for (const auto& [name, text] : link.Values) {
            const auto* field = didactics::FindField(record.Fields(), name);
            if (!field) {
                throw NotASetting(where, link.Target, name);
            }
            try {
                didactics::SetField(*field, toolSettings, didactics::ParseFieldText(*field, text));
            } catch (const FieldError& error) {
                throw ToolFieldError(where, link.Target, error);
            }
        }
        if (auto error = record.Check(toolSettings))
            throw ToolFieldError(where, link.Target, *error);
    });
    // The files a link names are checked as a lesson's are; a file the tool
    // already had is its own business.
    WithTool(link.Target, [&](const auto& record) {
        const auto* field = NamedDataField(record);
        for (const auto& [name, text] : link.Values) {
            if (field && name == field->Name) CheckNamedFiles(result, link.Target, where);
        }
    });
    return result;
}

}  // namespace app
