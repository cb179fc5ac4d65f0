#pragma once

#include <string>

#include "framework/core/ManualSingletonMono.h"

namespace henstorm {

/// The cloud back-end for gift codes, documents and user look-ups: a placeholder whose operations do
/// nothing, kept so a real service can be attached behind the same calls. Main thread.
class ShephertzManager : public ManualSingletonMono<ShephertzManager> {
public:
    void CheckGiftCode(const std::string& /*code*/) {}
    void SaveDocument(const std::string& /*collection*/, const std::string& /*json*/) {}
    void GetDocument(const std::string& /*collection*/) {}
    void GetUser(const std::string& /*userName*/) {}
};

}  // namespace henstorm
