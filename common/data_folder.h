// Where the program's own files are: the help pages (Helps/), the HDR example
// folder (HDR_example/) and the Plot Editor's example measurements
// (Plot_examples/).
//
// They are found from the folder of the running executable only, never from
// the current folder, so the program works wherever it is started:
//   installed:           <prefix>/bin/didactics  ->  <prefix>/share/didactics
//   in the build tree:   build/app/didactics     ->  build/app (the build
//                        copies the pages and computes the examples there)
// The files the person opens or saves are wherever the person chose; nothing
// here is about them.
#pragma once

#include <filesystem>

namespace didactics {

// The sub-folders of the data folder.
inline constexpr char kHelpFolder[] = "Helps";
inline constexpr char kHdrExampleFolder[] = "HDR_example";
inline constexpr char kPlotExampleFolder[] = "Plot_examples";

// The data folder for a program in programFolder: programFolder/../share/
// didactics when that holds the help pages, else programFolder itself (the
// build tree, and anything else: the pages are then simply not found there).
// The result is normalised (no "..").
std::filesystem::path DataFolderFor(const std::filesystem::path& programFolder);

// The folder of the running executable (from /proc/self/exe); empty when the
// system does not say.
std::filesystem::path ProgramFolder();

// DataFolderFor(ProgramFolder()).
std::filesystem::path DataFolder();

}  // namespace didactics
