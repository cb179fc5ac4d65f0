/*
 * Keeps the credited purchase tokens as one JSON list under a single settings key. The list is
 * parsed afresh for each query and rewritten whole for each addition, so no copy in memory can
 * drift from the store; Commit then saves the store.
 */
#include "framework/purchases/PurchaseCredits.h"

#include <algorithm>

#include "framework/purchases/IAPKeys.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

bool PurchaseCredits::IsCredited(const std::string& token) const {
    const std::vector<std::string> credited = tokens();
    return std::find(credited.begin(), credited.end(), token) != credited.end();
}

// Adds without looking for duplicates: a token recorded twice is listed twice, so IsCredited has
// to be asked first.
void PurchaseCredits::Record(const std::string& token) {
    if (!store_) return;
    std::vector<std::string> credited = tokens();
    credited.push_back(token);
    IAPKeys::CreditedTokens.Write(*store_, WriteJsonRecord(credited));
}

bool PurchaseCredits::Commit() { return store_ && store_->Save(); }

std::vector<std::string> PurchaseCredits::tokens() const {
    std::vector<std::string> credited;
    if (!store_) return credited;
    const std::string text = IAPKeys::CreditedTokens.Read(*store_);
    std::string error;
    if (text.empty() || ReadJsonRecord(text, credited, &error)) return credited;
    // A damaged list is kept aside, not overwritten, so what it held can still be recovered.
    const std::string aside = std::string(IAPKeys::CreditedTokens.key) + ".unreadable";
    // The first damaged text set aside stays; a later one does not replace it.
    if (!store_->HasKey(aside)) store_->SetString(aside, text);
    Log::Error("Orrin IAPManager credited purchases unreadable (" + error + "); kept under " + aside);
    return {};
}

}  // namespace henstorm
