/*
 * Works out the revenue share of a price and hands purchases to the local events file.
 * GetAppsflyerRevenue goes in three steps: ParseDecimal turns the text into whole digits and a
 * scale, the factor is applied to those integers, and Text puts the point back, so no binary
 * floating point rounds the amount. TrackPurchase passes its texts on unchanged, and they are
 * dropped while EventsFile is closed.
 */
#include "framework/analytics/AppsFlyerManager.h"

#include <cctype>
#include <cstdint>

#include "framework/analytics/EventsFile.h"
#include "platform/engine/Log.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {

// A decimal as digits and a scale (the number of digits after the point), as decimal arithmetic keeps it.
struct Decimal {
    std::int64_t digits = 0;
    int scale = 0;
    bool negative = false;
};

// The largest input, 10^16 - 1, times 63 is about 6.3e17, under the 64-bit limit of about 9.2e18.
constexpr int kMaxDigits = 16;  // leaves room for the product by 63

bool ParseDecimal(std::string_view text, Decimal& out) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) out.negative = text[i++] == '-';
    int count = 0;
    bool point = false, any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // Leading zeros count towards the limit too. A second point, a space or an exponent fails
        // here.
        if (!std::isdigit(static_cast<unsigned char>(c)) || ++count > kMaxDigits) return false;
        out.digits = out.digits * 10 + (c - '0');
        out.scale += point;
        any = true;
    }
    // "5." and ".5" pass; an empty text, a lone sign or a lone point does not.
    return any;
}

std::string Text(const Decimal& d) {
    const std::string digits = std::to_string(d.digits);
    const std::size_t scale = static_cast<std::size_t>(d.scale);
    // Pads so that at least one digit stands before the point: 315 at scale 4 becomes "00315",
    // which splits into "0.0315".
    const std::string padded = std::string(digits.size() <= scale ? scale - digits.size() + 1 : 0, '0') + digits;
    const std::size_t whole = padded.size() - scale;
    std::string text = (d.negative && d.digits != 0) ? "-" : "";
    text += padded.substr(0, whole);
    if (scale > 0) text += "." + padded.substr(whole);
    return text;
}

}  // namespace

void AppsFlyerManager::TrackPurchase(const std::string& af_revenue, const std::string& af_content_id,
                                     const std::string& af_currency, const std::string& af_quantity) {
    EventsFile::Write("af_purchase", {{"af_revenue", af_revenue},
                                      {"af_content_id", af_content_id},
                                      {"af_currency", af_currency},
                                      {"af_quantity", af_quantity}});
}

void AppsFlyerManager::EventCustom(const std::string& eventName, const EventParameters&) {
    Log::Info("Orrin AppsFlyerManager EventCustom eventName:" + eventName);
}

std::string AppsFlyerManager::GetAppsflyerRevenue(std::string_view amount) {
    Decimal d;
    if (!ParseDecimal(amount, d)) return "";
    // Trailing zeros survive: "2.00" is 200 at scale 2, then 12600 at scale 4, giving "1.2600".
    d.digits *= 63;  // the factor 0.63: 63 at scale 2
    d.scale += 2;
    return Text(d);
}

HENSTORM_REGISTER_COMPONENT(AppsFlyerManager, [](ComponentDeclaration<AppsFlyerManager>&) {})

}  // namespace henstorm
