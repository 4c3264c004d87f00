// A tool's settings from command-line options: each option names a field of
// the tool's table (common/settings_fields.h) and sets it, so the commands
// need no list of options, limits or defaults of their own. A switch is given
// as "--name" (on), "--no-name" (off) or "--name=true|false".
#pragma once

#include <algorithm>
#include <deque>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/settings_fields.h"

namespace didactics::cli {

// The options that a set of tool tables knows, for Parse: every field (a
// switch takes no value, and its "no-" form is known too) and the extra
// options of the command.
class KnownOptions {
public:
    explicit KnownOptions(std::span<const KnownOption> extra) {
        for (const KnownOption& option : extra) Add(std::string(option.Name), option.TakesValue);
    }
    template <class Settings>
    void AddFields(std::span<const Field<Settings>> fields) {
        for (const Field<Settings>& field : fields) {
            const bool isSwitch = field.Kind == FieldKind::Switch;
            Add(std::string(field.Name), !isSwitch);
            if (isSwitch) Add("no-" + std::string(field.Name), false);
        }
    }
    KnownOptions(const KnownOptions&) = delete;
    KnownOptions& operator=(const KnownOptions&) = delete;
    std::span<const KnownOption> List() const { return list_; }
    // One more option (a name known already stays as it was).
    void Add(std::string name, bool takesValue) {
        if (!names_.insert(name).second) return;
        // A deque keeps every name where it is, so the views stay good.
        storage_.push_back(std::move(name));
        list_.push_back({storage_.back(), takesValue});
    }

private:
    std::set<std::string> names_;
    std::deque<std::string> storage_;
    std::vector<KnownOption> list_;
};

// Sets settings from the options that name its fields; other options must be
// among `others` (the command's own, such as --output), else UsageError naming
// the option and the tool. A value a field does not take is a UsageError
// naming the option ("--a: 7 is outside 0..1.5").
template <class Settings>
void ApplyOptions(const Words& words, std::span<const Field<Settings>> fields,
                  std::span<const std::string_view> others, std::string_view tool,
                  Settings& settings) {
    for (const Option& option : words.Options) {
        if (std::find(others.begin(), others.end(), option.Name) != others.end()) continue;
        const Field<Settings>* field = FindField(fields, option.Name);
        bool off = false;
        if (!field && option.Name.starts_with("no-")) {
            field = FindField(fields, std::string_view(option.Name).substr(3));
            off = field != nullptr;
            if (field && field->Kind != FieldKind::Switch) field = nullptr;
        }
        if (!field) {
            throw UsageError(
                Message(DIDACTICS_TR_NOOP("Message", "option --{option} is not one of {tool}'s"))
                    .Text("option", option.Name)
                    .Text("tool", std::string(tool)));
        }
        try {
            FieldValue value;
            if (field->Kind == FieldKind::Switch && option.Value.empty()) {
                value = !off;
            } else {
                value = ParseFieldText(*field, option.Value);
            }
            SetField(*field, settings, value);
        } catch (const FieldError& error) {
            throw UsageError(Message(DIDACTICS_TR_NOOP("Message", "--{option}: {problem}"))
                                 .Text("option", option.Name)
                                 .Part("problem", error.Problem()));
        }
    }
}

}  // namespace didactics::cli
