// The one way the program writes a folder of files: whole or not at all.
//
// A folder of many files (a data set, a set of exported tables) is only of use
// when all its files come from the same run. WholeFolderWriter writes them into
// a new scratch folder beside the target, named ".<target>.partial-<run>".
// Commit flushes all of it to disk and only then puts the scratch folder in
// the target's place: a new target
// appears complete in one rename; an existing one is exchanged with the new in
// one step (the old content is kept until the new is in place) and then
// removed. So a failed or killed run leaves the old target exactly as it was.
//
// A writer dropped without Commit (a failed run) removes its scratch folder.
// A killed run leaves it behind; the next writer of the same target removes it
// (a live writer keeps a lock on its own, which is left alone), and
// IsUnfinishedFolderName lets readers refuse such a folder.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace didactics {

class WholeFolderWriter {
public:
    // Starts a new content for target. An existing target is replaced only
    // when it is a folder that is empty or holds a file named marker (the mark
    // of a folder this program writes whole), so a folder of other files is
    // never swept away; anything else raises Error "Cannot write folder
    // <target>: <reason>". A link to a folder stays a link and its folder is
    // replaced. The folders above the target are made as needed. Removes
    // scratch folders that killed runs left beside target.
    WholeFolderWriter(const std::string& target, const std::string& marker);
    // Without Commit: removes the scratch folder, the target stays as it was.
    ~WholeFolderWriter();
    WholeFolderWriter(const WholeFolderWriter&) = delete;
    WholeFolderWriter& operator=(const WholeFolderWriter&) = delete;

    // Writes one file of the new content (on disk by Commit). name is
    // relative to the target, '/' between folders (made as needed), with no
    // "." or ".." parts. Raises Error "Cannot write file <target>/<name>".
    void WriteFile(const std::string& name, std::span<const std::byte> bytes);
    void WriteFile(const std::string& name, std::string_view bytes);

    // Puts the new content in the target's place (see above). Raises Error
    // "Cannot write folder <target>" when it cannot; the old target then
    // stays and the scratch folder goes when the writer does.
    void Commit();

    // The name of this run, different for every writer: in the scratch
    // folder's name, and for manifests that record which run wrote a folder.
    const std::string& RunId() const { return run_; }
    const std::string& Target() const { return target_; }
    // Files written so far.
    int FileCount() const { return files_; }

private:
    void Step();  // tells the tests' hook

    std::string target_;     // as the user named it, for messages
    std::string finalPath_;  // the folder replaced (a link resolved)
    std::string scratch_;
    std::string run_;
    int lock_ = -1;  // the scratch folder, locked while this writer lives
    int files_ = 0;
    int steps_ = 0;
    bool committed_ = false;
};

// True for the name (last path part) of a folder a writer has not finished:
// a scratch folder, or the old content set aside during a replacement.
bool IsUnfinishedFolderName(std::string_view name);

// Tests only: called with 1, 2, ... before each file every writer writes, and
// after its last file with the next two numbers, before and after the new
// content takes the target's place. It may throw (a failing disk) or end the
// process (a killed run). An empty function turns it off.
void SetWholeFolderStepHookForTests(std::function<void(int step)> hook);

}  // namespace didactics
