/*
 * Loads, saves and removes files by path. The calls with an `isAbsolutePath` flag first go through
 * Resolve, which gives a full path, or "" for a refusal that they treat as failure. Saving goes on
 * to Write, which makes the folders. The writable folder is the one piece of shared state, so set
 * it before the first relative path is used. GetAllFileInDirectory and CreateDirectory do not use
 * it and take their path as given.
 */
#include "framework/core/utils/FileTools.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/engine/ClassStatics.h"

namespace henstorm {
namespace {

namespace fs = std::filesystem;

// Made on first use, so it is ready even for code running during static initialisation.
std::string& WritableFolder() {
    static std::string folder = ".";
    return folder;
}

bool Write(const std::string& path, const char* data, std::size_t size) {
    std::error_code ignored;
    // An error here is not reported on its own: without the folder the open below fails, and so
    // does the write.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out.write(data, static_cast<std::streamsize>(size)));
}

}  // namespace

HENSTORM_CLASS_STATICS(FileTools, [] { WritableFolder() = "."; })

void FileTools::SetWritableFolder(std::string folder) { WritableFolder() = std::move(folder); }

std::string FileTools::GetWritablePath(std::string_view relativeFilePath) {
    return WritableFolder() + "/" + std::string(relativeFilePath);
}

std::string FileTools::Resolve(std::string_view filePath, bool isAbsolutePath) {
    if (filePath.empty()) return "";
    if (isAbsolutePath) return std::string(filePath);
    // Works on the text alone, so the file need not exist. Normalising gathers the climbs at the
    // front, so checking the first part is enough: "a/../b" becomes "b" and passes, "a/../../x"
    // becomes "../x" and is refused.
    const fs::path relative = fs::path(filePath).lexically_normal();
    if (relative.is_absolute() || relative.empty() || *relative.begin() == "..") {
        Log::Warning("VoskFileUtilities: refused a path that leaves the writable folder");
        return "";
    }
    return GetWritablePath(relative.generic_string());
}

std::optional<FileTools::Bytes> FileTools::LoadFile(std::string_view filePath, bool isAbsolutePath) {
    const std::string path = Resolve(filePath, isAbsolutePath);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) return std::nullopt;
    // An existing empty file gives an empty list, not none; `{}` is the end-of-stream iterator.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::string FileTools::LoadContentFile(std::string_view filePath, bool isAbsolutePath) {
    const auto bytes = LoadFile(filePath, isAbsolutePath);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

bool FileTools::IsFileExist(std::string_view filePath, bool isAbsolutePath) {
    const std::string path = Resolve(filePath, isAbsolutePath);
    std::error_code ignored;
    return !path.empty() && fs::is_regular_file(path, ignored);
}

std::string FileTools::SaveFile(const Bytes& bytes, std::string_view filePath, bool isAbsolutePath, bool) {
    const std::string path = Resolve(filePath, isAbsolutePath);
    if (path.empty()) return "";
    return Write(path, reinterpret_cast<const char*>(bytes.data()), bytes.size()) ? path : "";
}

std::string FileTools::SaveFile(std::string_view content, std::string_view filePath, bool isAbsolutePath,
                                bool) {
    const std::string path = Resolve(filePath, isAbsolutePath);
    if (path.empty()) return "";
    return Write(path, content.data(), content.size()) ? path : "";
}

// Writes on the calling thread and takes the path as absolute. None means an empty path; a failed
// write gives "".
std::optional<std::string> FileTools::SaveFileOtherThread(const Bytes& bytes, std::string_view filePath) {
    if (filePath.empty()) return std::nullopt;
    return SaveFile(bytes, filePath, true);
}

void FileTools::DeleteFile(std::string_view filePath, bool isAbsolutePath) {
    const std::string path = Resolve(filePath, isAbsolutePath);
    std::error_code ignored;
    // Also removes an empty folder; a missing file is no error.
    if (!path.empty()) fs::remove(path, ignored);
}

std::optional<std::vector<std::string>> FileTools::GetAllFileInDirectory(std::string_view targetDirectory) {
    std::error_code error;
    if (!fs::is_directory(targetDirectory, error)) return std::nullopt;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(targetDirectory, error))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    return files;
}

void FileTools::CreateDirectory(std::string_view path) {
    std::error_code ignored;
    if (!path.empty()) fs::create_directories(path, ignored);
}

std::string FileTools::GetStreamingAssetsPath() { return "jar:file://" HENSTORM_ASSET_DIR "!/assets"; }

std::string FileTools::ResourceName(std::string_view filePath) {
    // ".json" is tried first, so "x.txt.json" becomes "x.json" but "x.json.txt" becomes
    // "x.json.json".
    std::string name(filePath);
    for (const char* suffix : {".json", ".txt"})
        if (name.ends_with(suffix)) name.resize(name.size() - std::string_view(suffix).size());
    return name + ".json";
}

}  // namespace henstorm
