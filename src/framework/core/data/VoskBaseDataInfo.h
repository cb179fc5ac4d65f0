#pragma once

#include <optional>
#include <string>

#include "framework/core/data/IBaseDataInfo.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {

/// A JSON record `T` (a HENSTORM_JSON_RECORD with a `kName`) kept as game data. `DataInfo` is made empty
/// on first use; `NameData`, when empty, becomes the record's name and stays so.
template <class T>
class VoskBaseDataInfo : public IBaseDataInfo {
public:
    std::string NameData;

    T& DataInfo() {
        if (!dataInfo_) dataInfo_.emplace();
        if (NameData.empty()) NameData = T::kName;
        return *dataInfo_;
    }
    std::string GetData() override { return WriteJsonRecord(DataInfo()); }
    void RegisterSaveData() override {}
    /// An empty text gives a fresh record; a text that does not read keeps the record there is, with a
    /// log line, so stored data is never replaced by a broken copy.
    void SetData(const std::string& contentData) override {
        if (contentData.empty()) {
            dataInfo_.emplace();
            return;
        }
        T read;
        std::string error;
        if (!ReadJsonRecord(contentData, read, &error)) {
            Log::Warning(std::string("VoskBaseDataInfo SetData ") + T::kName + " does not read: " + error);
            return;
        }
        dataInfo_ = std::move(read);
    }

private:
    std::optional<T> dataInfo_;
};

}  // namespace henstorm
