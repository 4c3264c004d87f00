/*
 * Turns blocks of float samples into sample files, and the names of those blocks into an index and
 * a manifest, all through one WholeFolderWriter. WriteBlock notes the file count and checksum of
 * each finished folder in written_, and WriteIndex takes its manifest entries from there, so the
 * blocks must come before the index that names them. WriteDataFolder drives these steps for data
 * that is already complete in memory. Input that does not fit is refused with ThrowWriteFailed,
 * naming the path concerned.
 */
#include "hdr/data_set_writer.h"

#include <cstdint>
#include <cstring>
#include <set>

#include "common/angles.h"
#include "common/errors.h"
#include "common/whole_folder.h"
#include "hdr/directivity_data.h"

namespace didactics {
namespace {

// Shifting the bits out puts the lowest byte first whatever the byte order of the machine, as
// DecodeSampleBytes expects. For example 1.0f, bits 0x3f800000, is appended as 00 00 80 3f.
void AppendFloat(std::string& out, float value) {
    uint32_t bits;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, 4);
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((bits >> (8 * k)) & 0xff));
}

// An index line holds names separated by blanks, so a name may hold none;
// a sample folder is one level below the data folder.
bool IsFolderName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        // The cast matters where char is signed: bytes of 128 and above, as in UTF-8 names, would
        // otherwise be negative and be refused as control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == '/' || c == '\\' || c == 127) return false;
    }
    return true;
}

}  // namespace

DataFolderWriter::DataFolderWriter(const std::string& folder, const std::string& marker)
    : writer_(std::make_unique<WholeFolderWriter>(folder, marker)),
      mesh_(std::make_unique<TDatas>()),
      marker_(marker) {}

DataFolderWriter::~DataFolderWriter() = default;

const std::string& DataFolderWriter::RunId() const {
    return writer_->RunId();
}

void DataFolderWriter::WriteBlock(const std::string& sampleFolder, const float* block) {
    const std::string shown = writer_->Target() + "/" + sampleFolder;
    // A second block for the same folder is refused, since it would write the same file names
    // again.
    if (!IsFolderName(sampleFolder) || written_.count(sampleFolder)) ThrowWriteFailed(shown);
    SampleChecksum checksum;
    int files = 0;
    std::string bytes;
    for (int c = 0; c < TDatas::kComponents; ++c) {
        for (int s = 0; s < TDatas::kSources; ++s) {
            // Each view: its azimuth and zenith in degrees (the two fields
            // the reader skips), then the value.
            bytes.clear();
            // The block is laid out [c][s][v], so the values of one file are kCrossings
            // neighbouring floats.
            const float* values =
                block + (static_cast<size_t>(c) * TDatas::kSources + s) * TDatas::kCrossings;
            for (int v = 0; v < TDatas::kCrossings; ++v) {
                const SphereDirection& dir = mesh_->Sphere->Directions[v];
                AppendFloat(bytes, static_cast<float>(Degrees(dir.Azimuth)));
                AppendFloat(bytes, static_cast<float>(Degrees(dir.Zenith)));
                AppendFloat(bytes, values[v]);
            }
            writer_->WriteFile(mesh_->SampleFileName(sampleFolder, c, s), bytes);
            // The checksum runs in the same order of c and s as in LoadSamples; another order
            // would give another value and the folder would be refused on loading.
            checksum.AddFile(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             bytes.size());
            ++files;
        }
    }
    // Entered only after the last file is written, so a name in written_ stands for a whole block.
    written_[sampleFolder] = ManifestFolder{files, checksum.Value()};
}

void DataFolderWriter::WriteIndex(const std::string& indexName, const std::string& title,
                                  int count1, int count2, int count3,
                                  const std::vector<std::string>& folders) {
    const std::string shown = writer_->Target() + "/" + indexName;
    // The counts are tested first because a negative one would turn into a huge size_t in the
    // product.
    if (count1 < 1 || count2 < 1 || count3 < 1 ||
        folders.size() != static_cast<size_t>(count1) * count2 * count3 ||
        title.find_first_of("\r\n") != std::string::npos) {
        ThrowWriteFailed(shown);
    }
    DataSetManifest manifest;
    manifest.RunId = writer_->RunId();
    // A folder may be named by several blocks; the map then keeps one manifest entry for it.
    for (const std::string& folder : folders) {
        const auto it = written_.find(folder);
        if (it == written_.end()) ThrowWriteFailed(writer_->Target() + "/" + folder);
        manifest.Folders[folder] = it->second;
    }
    // Lines end with CR LF; for b outer and a inner, one line of Count3
    // names, each followed by a blank.
    std::string index = title + "\r\n" + std::to_string(count1) + " " + std::to_string(count2) +
                        " " + std::to_string(count3) + "\r\n";
    for (int b = 0; b < count2; ++b) {
        for (int a = 0; a < count1; ++a) {
            for (int d = 0; d < count3; ++d) {
                // The names are stored with a outermost but written with b outermost. With counts
                // 2 3 1 the first line of names holds folders[0] and the second folders[3].
                // ParseIndex undoes this order.
                index += folders[(static_cast<size_t>(a) * count2 + b) * count3 + d] + " ";
            }
            index += "\r\n";
        }
    }
    writer_->WriteFile(indexName, index);
    writer_->WriteFile(ManifestNameOf(indexName), FormatManifest(manifest));
}

void DataFolderWriter::WriteFile(const std::string& name, std::string_view bytes) {
    writer_->WriteFile(name, bytes);
    // Set after the write, so a marker file that failed does not count as present.
    if (name == marker_) marked_ = true;
}

void DataFolderWriter::Commit() {
    // A marker passed to WriteFile earlier keeps its own text; the default is written only when
    // none was.
    if (!marked_) {
        WriteFile(marker_,
                  "Directional-reflectance data sets.\n"
                  "Choose this file to load the data sets of its folder.\n");
    }
    writer_->Commit();
}

void WriteDataFolder(const std::string& folder, std::span<const DataSet> sets,
                     std::span<const DataFolderFile> files) {
    DataFolderWriter writer(folder);
    std::set<std::string> written;
    for (const DataSet& set : sets) {
        const size_t blocks = set.Folders.size();
        // Checked before any pointer into Samples is formed, as WriteBlock gets a bare pointer and
        // cannot check the length itself.
        if (set.Samples.size() != blocks * TDatas::kBlockValues) {
            ThrowWriteFailed(folder + "/" + set.IndexName);
        }
        for (size_t k = 0; k < blocks; ++k) {
            // A folder named by several blocks (or by both data sets) is
            // written once, with the first block that names it.
            if (!written.insert(set.Folders[k]).second) continue;
            writer.WriteBlock(set.Folders[k], set.Samples.data() + k * TDatas::kBlockValues);
        }
        writer.WriteIndex(set.IndexName, set.Title, set.Count1, set.Count2, set.Count3,
                          set.Folders);
    }
    for (const DataFolderFile& file : files) writer.WriteFile(file.Name, file.Bytes);
    writer.Commit();
}

}  // namespace didactics
