#include "web/sharing.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

namespace machcalc::web {
namespace {

// The browser's share sheet and clipboard answer later, through promises, which only
// script can wait on: hence this routine in script rather than through emscripten::val.
// The notice (#share-status, a status region) goes after three seconds.
EM_JS(void, share_or_copy, (const char* text_utf8, bool share, const char* done_utf8, const char* failed_utf8), {
    const text = UTF8ToString(text_utf8), done = UTF8ToString(done_utf8), failed = UTF8ToString(failed_utf8);
    const status = document.getElementById('share-status');
    const say = (message) => {
        status.textContent = message;
        clearTimeout(Number(status.dataset.timer));
        status.dataset.timer = String(setTimeout(() => { status.textContent = ""; }, 3000));
    };
    const copy = () => {
        if (!navigator.clipboard) return say(failed);
        navigator.clipboard.writeText(text).then(() => say(done), () => say(failed));
    };
    if (!share || !navigator.share) return copy();
    // The user closing the sheet is no failure; any other is answered by a copy.
    navigator.share({title: document.title, url: text}).catch((error) => {
        if (error.name !== "AbortError") copy();
    });
});

constexpr const char* kNotCopied = "无法复制";

}  // namespace

void share_address() {
    const std::string address = emscripten::val::global("location")["href"].as<std::string>();
    share_or_copy(address.c_str(), true, "链接已复制", kNotCopied);
}

void copy_result(const std::string& line) { share_or_copy(line.c_str(), false, "结果已复制", kNotCopied); }

}  // namespace machcalc::web
