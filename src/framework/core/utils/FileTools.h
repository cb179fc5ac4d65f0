#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/TextAssetLibrary.h"

namespace henstorm {

/// Files of `VoskMobileUtils`, under the application's writable folder unless `isAbsolutePath`. A
/// relative path must stay inside that folder: one that climbs out ("../x") or is absolute is refused
/// like an empty one, since such names may come from a downloaded configuration. Failures log and give
/// the empty result; nothing throws. Main thread.
class FileTools {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// The folder saves go to (the program sets its data folder).
    static void SetWritableFolder(std::string folder);
    /// The writable folder + "/" + `relativeFilePath`.
    static std::string GetWritablePath(std::string_view relativeFilePath);

    static std::optional<Bytes> LoadFile(std::string_view filePath, bool isAbsolutePath = false);
    static std::string LoadContentFile(std::string_view filePath, bool isAbsolutePath = false);
    static bool IsFileExist(std::string_view filePath, bool isAbsolutePath = false);
    /// Writes after making every missing folder; the full path, or "" when nothing was written.
    static std::string SaveFile(const Bytes& bytes, std::string_view filePath, bool isAbsolutePath = false,
                                bool isSaveResource = false);
    static std::string SaveFile(std::string_view content, std::string_view filePath,
                                bool isAbsolutePath = false, bool isSaveResource = false);
    static std::optional<std::string> SaveFileOtherThread(const Bytes& bytes, std::string_view filePath);
    static void DeleteFile(std::string_view filePath, bool isAbsolutePath = false);
    /// The folder's file paths, or none when it does not exist.
    static std::optional<std::vector<std::string>> GetAllFileInDirectory(std::string_view targetDirectory);
    static void CreateDirectory(std::string_view path);
    static std::string GetStreamingAssetsPath();

    /// The file's JSON read into a T; none when missing, empty or not a T (logged).
    template <class T>
    static std::optional<T> LoadContentWithPath(std::string_view filePath, bool isAbsolutePath = false) {
        Log::Info("VoskFileUtilities LoadFileWithJson");
        const std::string text = LoadContentFile(filePath, isAbsolutePath);
        if (text.empty()) return std::nullopt;
        return Read<T>(text, "VoskFileUtilities LoadFileWithJson ex:");
    }
    /// A built-in text ("config/x", with ".json" then ".txt" stripped and ".json" looked for) read into a T.
    template <class T>
    static std::optional<T> LoadContentFromResource(std::string_view filePath) {
        Log::Info("VoskFileUtilities LoadFileFromResource");
        std::string error;
        const TextAsset* text = TextAssetLibrary::Instance().Find(ResourceName(filePath), error);
        if (!text) {
            Log::Error("VoskFileUtilities LoadFileFromResource ex:" + error);
            return std::nullopt;
        }
        return Read<T>(text->text, "VoskFileUtilities LoadFileFromResource ex:");
    }
    /// Writes `content` as JSON (making folders); false with a log line when it cannot.
    template <class T>
    static bool SaveFileByData(const T& content, std::string_view filePath, bool isAbsolutePath = false) {
        if (!SaveFile(WriteJsonRecord(content), filePath, isAbsolutePath).empty()) return true;
        Log::Info("@LOG VoskFileUtilities ex:cannot write the file");
        return false;
    }

    /// The full path for `filePath`, or "" when it is empty or a relative path leaving the folder.
    static std::string Resolve(std::string_view filePath, bool isAbsolutePath);

private:
    static std::string ResourceName(std::string_view filePath);
    template <class T>
    static std::optional<T> Read(const std::string& text, const char* failure) {
        T value{};
        std::string error;
        if (ReadJsonRecord(text, value, &error)) return value;
        Log::Error(failure + error);
        return std::nullopt;
    }
};

}  // namespace henstorm
