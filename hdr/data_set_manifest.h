// The manifest of a data set: a small text file beside its index that says
// which run wrote the set and, for every sample folder, how many files it
// holds and a checksum of them. Loading compares the folders it reads with
// it, so a folder whose files come from another run (a copy gone wrong, a
// folder written over in part) is refused instead of shown. The index itself
// keeps its own format; a data set without a manifest loads as before.
//
//   Didactics data set manifest
//   run 5d1f0c9a7e3b2a61
//   folder ridged_relief050_bumps025_shine020 222 9c0e41d2b7a35f18
//   ...
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace didactics {

// The manifest of the index file indexName: the same name with ".manifest".
std::string ManifestNameOf(const std::string& indexName);

// The checksum of a sample folder, fed its sample files in loading order
// (component, then source position): each file's length and the bytes the
// loader uses of it (its first TDatas::kSampleFileBytes).
class SampleChecksum {
public:
    void AddFile(const unsigned char* used, size_t usedBytes, uint64_t fileBytes);
    uint64_t Value() const { return hash_; }

private:
    void Add(const unsigned char* bytes, size_t size);
    uint64_t hash_ = 0xcbf29ce484222325ULL;  // 64-bit FNV-1a
};

struct ManifestFolder {
    int FileCount = 0;
    uint64_t Checksum = 0;
};

struct DataSetManifest {
    std::string RunId;
    std::map<std::string, ManifestFolder> Folders;  // by folder name
};

std::string FormatManifest(const DataSetManifest& manifest);
// Raises Error "Invalid manifest file <fileName>: <what>" for any text that
// FormatManifest would not write.
DataSetManifest ParseManifest(const std::string& text, const std::string& fileName);

}  // namespace didactics
