// Writes the page with the window in it: the window's elements at start into
// index.html in place of its <!--window--> mark, and their desktop places after the
// style sheet's own rules, so that the page is readable and laid out before any script
// has run.
//   write_page INDEX_HTML STYLE_CSS OUT_FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "web_markup/html.h"
#include "web_markup/window_markup.h"

namespace {

constexpr std::string_view kWindowMark = "<!--window-->";

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: write_page INDEX_HTML STYLE_CSS OUT_FOLDER\n";
        return 2;
    }
    try {
        const machcalc::web::WindowMarkup markup;
        std::string page = read_file(argv[1]);
        const auto mark = page.find(kWindowMark);
        if (mark == std::string::npos) throw std::runtime_error(std::string(argv[1]) + " has no <!--window--> mark");
        page.replace(mark, kWindowMark.size(), machcalc::web::html(markup.window()));

        const std::string style = read_file(argv[2]) + "\n/* The window's places in the desktop layout, written by the build. */\n" +
                                  machcalc::web::geometry_rules(markup.window());
        const std::filesystem::path out(argv[3]);
        std::filesystem::create_directories(out);
        write_file(out / "index.html", page);
        write_file(out / "style.css", style);
    } catch (const std::exception& fault) {
        std::cerr << "write_page: " << fault.what() << '\n';
        return 1;
    }
    return 0;
}
