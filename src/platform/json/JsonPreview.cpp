/*
 * Builds the text by walking the value with an explicit stack of open containers, appending to one
 * string until it passes the limit. Strings and object keys are shortened before they are escaped,
 * and a final cut adds the dots.
 */
#include "platform/json/JsonPreview.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace henstorm {
namespace {

using nlohmann::json;

// Counts bytes: with a limit of 40, a 50-byte text keeps 37 and gains three dots.
std::string Cut(std::string text, std::size_t maxChars) {
    if (text.size() <= maxChars) return text;
    const std::size_t keep = maxChars > 3 ? maxChars - 3 : 0;
    text.resize(keep);
    return text + "...";
}

// A string's JSON text from no more of it than the preview can show.
std::string QuotedPrefix(std::string_view text, std::size_t maxChars) {
    // One byte past the limit makes a shortened string too long to fit, so `Cut` marks it.
    const std::size_t take = std::min(text.size(), maxChars + 1);
    // The prefix may end inside a UTF-8 sequence; `replace` substitutes a character where the
    // default handler would throw.
    return json(std::string(text.substr(0, take))).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string JsonPreview::Of(const json& value, std::size_t maxChars) {
    struct Frame {
        const json* container;
        json::const_iterator next;
        bool first;
    };
    std::string out;
    std::vector<Frame> open;
    const auto visit = [&](const json& item) {
        if (item.is_string()) {
            out += QuotedPrefix(item.get_ref<const std::string&>(), maxChars);
        } else if (item.is_structured()) {
            out += item.is_array() ? '[' : '{';
            open.push_back({&item, item.cbegin(), true});
        } else {
            out += item.dump();
        }
    };
    visit(value);
    // Goes on at exactly the limit, since only longer text tells `Cut` that something was left
    // out.
    while (!open.empty() && out.size() <= maxChars) {
        Frame& frame = open.back();
        if (frame.next == frame.container->cend()) {
            out += frame.container->is_array() ? ']' : '}';
            open.pop_back();
            continue;
        }
        if (!frame.first) out += ',';
        frame.first = false;
        if (frame.container->is_object()) out += QuotedPrefix(frame.next.key(), maxChars) + ':';
        const json& item = *frame.next;
        ++frame.next;
        visit(item);  // may add a frame: `frame` is not used after this
    }
    return Cut(std::move(out), maxChars);
}

std::string JsonPreview::Quoted(std::string_view text, std::size_t maxChars) {
    return Cut(QuotedPrefix(text, maxChars), maxChars);
}

}  // namespace henstorm
