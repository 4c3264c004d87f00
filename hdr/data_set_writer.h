// Writing data folders for the HDR Directivity window: every program path
// that makes one (the hdr-data command, the build's example folder, an
// import) goes through here, so a folder is always written whole.
//
// A data folder holds data sets - each an index file, its manifest (see
// data_set_manifest.h) and one folder of sample files per block - beside any
// other files the window reads there (its images) and the "HDR.Example"
// marker that the window's start-up dialog asks for. Everything is written
// into a scratch folder first and put in the folder's place only when all of
// it is on disk (common/whole_folder.h): a failed or killed run leaves the
// old folder as it was.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hdr/data_set_manifest.h"

namespace didactics {

class TDatas;
class WholeFolderWriter;

// The marker file of a data folder; a folder holding it may be replaced.
inline constexpr char kDataFolderMarker[] = "HDR.Example";

// One data set as plain data, as TDatas reads it.
struct DataSet {
    std::string IndexName;  // e.g. "Inter_dat.ttxt.txt"
    std::string Title;      // line 1 of the index, one line
    int Count1 = 0, Count2 = 0, Count3 = 0;
    std::vector<std::string> Folders;  // [a][b][d]: the sample folder of each block
    std::vector<float> Samples;        // [a][b][d][c][s][v], TDatas::kBlockValues per block
};

// Any other file of a data folder: a name in it and the bytes.
struct DataFolderFile {
    std::string Name;
    std::string Bytes;
};

// Writes a whole data folder: the data sets, then the other files, then the
// marker (a default one unless files holds it). Raises didactics::Error
// naming the file or folder that could not be written, or why an existing
// folder may not be replaced (it holds other files and no marker).
void WriteDataFolder(const std::string& folder, std::span<const DataSet> sets,
                     std::span<const DataFolderFile> files = {});

// The same step by step, for writers that compute one block at a time:
// WriteBlock for every block, WriteIndex for every data set once its blocks
// are written, WriteFile for the other files, then Commit. Without Commit
// nothing of it reaches the folder.
class DataFolderWriter {
public:
    // marker names the file that marks the folder as one this program may
    // replace; an imported material's folder has its own, which the window
    // opens.
    explicit DataFolderWriter(const std::string& folder,
                              const std::string& marker = kDataFolderMarker);
    ~DataFolderWriter();

    // The 222 sample files of one block (TDatas::kBlockValues floats,
    // [c][s][v]) in sampleFolder (a name without blanks or '/').
    void WriteBlock(const std::string& sampleFolder, const float* block);
    // The index and its manifest; folders [a][b][d] must all have been
    // written with WriteBlock.
    void WriteIndex(const std::string& indexName, const std::string& title, int count1, int count2,
                    int count3, const std::vector<std::string>& folders);
    void WriteFile(const std::string& name, std::string_view bytes);
    void Commit();

    const std::string& RunId() const;

private:
    std::unique_ptr<WholeFolderWriter> writer_;
    std::unique_ptr<TDatas> mesh_;  // the source points and view directions
    std::map<std::string, ManifestFolder> written_;
    std::string marker_;
    bool marked_ = false;
};

}  // namespace didactics
