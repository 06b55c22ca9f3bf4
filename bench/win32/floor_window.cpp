// The floor of the Windows start-up benchmark: about the least any plain Win32 program
// of machcalc's shape does before its window is up. A window of machcalc's first outer
// size (340 × 335) with a tab control of four pages and 71 controls with Chinese texts
// in a Song and a Kai face; like machcalc's, its first page shows no picture, and its
// third page shows the triangle picture (decoded with GDI+ at start) stretched over a box.
#include <windows.h>
#include <commctrl.h>
#include <gdiplus.h>
#include <objidl.h>

#include <array>
#include <vector>

#include "floor_resources.h"

namespace {

using namespace Gdiplus;

// kPages sizes both kTabs and g_page_controls, so the tabs and the per-page control lists stay in
// step.
constexpr int kPages = 4;
constexpr std::array<const wchar_t*, kPages> kTabs{L"材料重量", L"下刀角度", L"三角函数", L"关于"};
// Client coordinates of the picture: 310 × 100 pixels from (12, 30); show_page invalidates this
// area on every page switch.
constexpr RECT kPicture{12, 30, 322, 130};

// Each control's parent is this tab control's parent, so WM_CREATE must create it before building
// any page.
HWND g_tabs;
// Filled by add during WM_CREATE; show_page shows one list and hides the others.
std::array<std::vector<HWND>, kPages> g_page_controls;
// Decoded in wWinMain before the window exists, drawn on WM_PAINT, deleted before GdiplusShutdown.
Bitmap* g_picture;
HFONT g_song, g_kai;

// The resource is copied into movable global memory because CreateStreamOnHGlobal takes an
// HGLOBAL; with TRUE, releasing the stream frees that memory.
Bitmap* decode_picture(HINSTANCE instance) {
    HRSRC found = FindResourceW(instance, MAKEINTRESOURCEW(FLOOR_TRIANGLE_JPEG), MAKEINTRESOURCEW(10));
    const DWORD size = SizeofResource(instance, found);
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    CopyMemory(GlobalLock(copy), LockResource(LoadResource(instance, found)), size);
    GlobalUnlock(copy);
    IStream* stream = nullptr;
    CreateStreamOnHGlobal(copy, TRUE, &stream);
    auto* picture = new Bitmap(stream);
    stream->Release();
    return picture;
}

HWND add(int page, const wchar_t* window_class, const wchar_t* text, DWORD style, int x, int y, int width,
         int height, HFONT font) {
    // Controls are siblings of the tab control, children of the main window, and hidden (no
    // WS_VISIBLE) until show_page shows their page.
    HWND control = CreateWindowExW(0, window_class, text, WS_CHILD | style, x, y, width, height, GetParent(g_tabs),
                                   nullptr, nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    g_page_controls[page].push_back(control);
    return control;
}

// One page of 19 controls: a caption (or the picture), a group of four labelled boxes,
// a material list, two choices and a check box, a button and two result lines.
void build_page(int page) {
    // On the third page the picture takes the caption's place, so the group starts at 134, just
    // under kPicture's bottom at 130.
    const int top = page == 2 ? 134 : 30;
    if (page != 2) add(page, L"STATIC", L"请输入计算参数", SS_LEFT, 12, 30, 300, 26, g_kai);
    add(page, L"BUTTON", L"参数", BS_GROUPBOX, 8, top, 318, 104, g_song);
    const std::array<const wchar_t*, 4> captions{L"长度：(mm)", L"宽度：(mm)", L"厚度：(mm)", L"直径：(mm)"};
    for (int i = 0; i < 4; ++i) {
        // Two columns 156 pixels apart and two rows 26 apart: i = 3 puts its label at (172, top +
        // 44) and its box at (244, top + 42).
        add(page, L"STATIC", captions[i], SS_LEFT, 16 + (i % 2) * 156, top + 18 + (i / 2) * 26, 70, 20, g_song);
        add(page, L"EDIT", L"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 88 + (i % 2) * 156, top + 16 + (i / 2) * 26,
            70, 22, g_song);
    }
    add(page, L"STATIC", L"材料比重：", SS_LEFT, 16, top + 74, 80, 20, g_song);
    HWND material = add(page, WC_COMBOBOXW, L"", CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL, 96, top + 72, 100, 160,
                        g_song);
    for (const wchar_t* name : {L"紫铜", L"45", L"铝", L"黄铜", L"不锈钢"})
        SendMessageW(material, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    // The first entry is selected, so each list starts with a material shown.
    SendMessageW(material, CB_SETCURSEL, 0, 0);
    const int row = top + 110;
    // WS_GROUP starts a group, so the two auto radio buttons clear each other when clicked.
    add(page, L"BUTTON", L"实心", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 12, row, 60, 20, g_song);
    add(page, L"BUTTON", L"空心", BS_AUTORADIOBUTTON, 76, row, 60, 20, g_song);
    add(page, L"BUTTON", L"圆弧", BS_AUTOCHECKBOX | WS_TABSTOP, 140, row, 60, 20, g_song);
    add(page, L"BUTTON", L"计算", BS_PUSHBUTTON | WS_TABSTOP, 240, row - 2, 80, 26, g_song);
    add(page, L"STATIC", L"计算结果：", SS_LEFT, 12, row + 30, 300, 20, g_song);
    add(page, L"STATIC", L"单位：千克", SS_LEFT, 12, row + 52, 300, 20, g_song);
}

void show_page(int shown) {
    for (int page = 0; page < kPages; ++page)
        for (HWND control : g_page_controls[page]) ShowWindow(control, page == shown ? SW_SHOW : SW_HIDE);
    // Erasing with the class's button-face brush clears the picture when its page is left;
    // WM_PAINT draws it again while the third page is on.
    InvalidateRect(GetParent(g_tabs), &kPicture, TRUE);
}

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE: {
            RECT client;
            GetClientRect(window, &client);
            // The tab control fills the client area, and WS_CLIPSIBLINGS keeps its painting off
            // the page controls lying over it.
            g_tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                                     client.right, client.bottom, window, nullptr, nullptr, nullptr);
            SendMessageW(g_tabs, WM_SETFONT, reinterpret_cast<WPARAM>(g_song), FALSE);
            // Each page is built right after its tab goes in; show_page(0) then leaves only the
            // first page's controls visible.
            for (int page = 0; page < kPages; ++page) {
                TCITEMW item{TCIF_TEXT, 0, 0, const_cast<wchar_t*>(kTabs[page]), 0, -1, 0};
                SendMessageW(g_tabs, TCM_INSERTITEMW, page, reinterpret_cast<LPARAM>(&item));
                build_page(page);
            }
            show_page(0);
            return 0;
        }
        case WM_NOTIFY:
            // When TCN_SELCHANGE arrives, TCM_GETCURSEL already gives the newly chosen tab.
            if (reinterpret_cast<NMHDR*>(lparam)->code == TCN_SELCHANGE)
                show_page(static_cast<int>(SendMessageW(g_tabs, TCM_GETCURSEL, 0, 0)));
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            // Only the third tab shows the picture; DrawImage stretches it to the whole kPicture
            // box.
            if (SendMessageW(g_tabs, TCM_GETCURSEL, 0, 0) == 2) {
                Graphics graphics(dc);
                graphics.DrawImage(g_picture, Rect(kPicture.left, kPicture.top, kPicture.right - kPicture.left,
                                                   kPicture.bottom - kPicture.top));
            }
            EndPaint(window, &paint);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

HFONT font(const wchar_t* family, int pixels, bool bold) {
    // A negative height asks for a character height of that many pixels, so 16 and 24 give the
    // glyph size rather than the cell size.
    return CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, family);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    // ICC_TAB_CLASSES must be registered before WM_CREATE creates the WC_TABCONTROLW window.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    GdiplusStartupInput input;
    ULONG_PTR token;
    GdiplusStartup(&token, &input, nullptr);
    // The picture and fonts come first because WM_CREATE runs inside CreateWindowExW and already
    // uses the fonts.
    g_picture = decode_picture(instance);
    g_song = font(L"宋体", 16, false);
    g_kai = font(L"楷体", 24, true);

    WNDCLASSW window_class{};
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = L"FloorWindow";
    RegisterClassW(&window_class);
    // 340 × 335 is the outer size including caption and border; without a thick frame or maximise
    // box the size stays fixed.
    HWND window = CreateWindowExW(0, L"FloorWindow", L"下限", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  CW_USEDEFAULT, CW_USEDEFAULT, 340, 335, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // IsDialogMessageW moves focus between WS_TABSTOP controls on Tab; messages it handles
        // skip translation and dispatch.
        if (IsDialogMessageW(window, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The Bitmap is deleted first, since GDI+ objects must not outlive GdiplusShutdown.
    delete g_picture;
    GdiplusShutdown(token);
    return 0;
}
