// Reads a file's version resource as Windows does (GetFileVersionInfoW) and prints it,
// one "name value" line each, in UTF-8: the fixed file and product versions, then the
// strings of the resource's first language.
//   version_reader.exe FILE
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Converts in two passes: with length -1 the first call returns the byte count including the
// terminating null, and the second fills a string of exactly that size. printf stops at that null,
// so an empty value prints "name " and a newline.
void print(const char* name, const std::wstring& value) {
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, value.c_str(), -1, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, value.c_str(), -1, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    std::printf("%s %s\n", name, utf8.c_str());
}

std::wstring four_numbers(DWORD high, DWORD low) {
    return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." +
           std::to_wstring(HIWORD(low)) + L"." + std::to_wstring(LOWORD(low));
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::puts("usage: version_reader.exe FILE");
        return 2;
    }
    // A size of 0 means there is no resource or it could not be read. The zero-length vector is
    // never used then, because the check below fails first.
    const DWORD size = GetFileVersionInfoSizeW(argv[1], nullptr);
    std::vector<unsigned char> info(size);
    if (size == 0 || !GetFileVersionInfoW(argv[1], 0, size, info.data())) {
        std::puts("FAIL: the file has no version resource");
        return 1;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The root query "\\" gives the fixed part as a pointer into info, so info must outlive fixed.
    if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) || !fixed) {
        std::puts("FAIL: the version resource has no fixed part");
        return 1;
    }
    print("fixed-file-version", four_numbers(fixed->dwFileVersionMS, fixed->dwFileVersionLS));
    print("fixed-product-version", four_numbers(fixed->dwProductVersionMS, fixed->dwProductVersionLS));

    struct Translation {
        WORD language, code_page;
    }* translation = nullptr;
    // The value is an array of language and code-page pairs, and length counts bytes. Only the
    // first pair is used.
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
        length < sizeof(Translation)) {
        std::puts("FAIL: the version resource names no language");
        return 1;
    }
    wchar_t language[8], block[32];
    swprintf(language, 8, L"%04x", translation->language);
    print("language", language);
    // Both numbers are written as four lower-case hex digits: language 0x1234 with code page
    // 0x00ab gives the block "\StringFileInfo\123400ab\".
    swprintf(block, 32, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->code_page);
    for (const char* name : {"CompanyName", "FileDescription", "FileVersion", "LegalCopyright", "ProductName",
                             "ProductVersion"}) {
        // The names are ASCII, so widening them char by char through the iterator constructor
        // keeps them intact.
        const std::wstring key = block + std::wstring(name, name + std::char_traits<char>::length(name));
        wchar_t* value = nullptr;
        // A missing string still prints its name with an empty value, so the output always has all
        // six lines.
        if (VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) && value)
            print(name, value);
        else
            print(name, L"");
    }
    return 0;
}
