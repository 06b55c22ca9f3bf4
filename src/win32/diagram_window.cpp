/*
 * Shows a diagram in a modal window owned by the main window. The window is centred on the owner's
 * monitor and holds one named picture box. Until the window is destroyed, the owner is disabled
 * and a local message loop runs. Escape closes it, and a quit taken by this loop is posted again
 * for the main loop. The window class is registered once, on first use.
 */
#include "win32/diagram_window.h"

#include "utf16/utf16.h"
#include "win32/control_ids.h"
#include "win32/dpi.h"
#include "win32/picture_box.h"
#include "win32/resource_ids.h"
#include "win32/spoken_names.h"

namespace machcalc {
namespace {

LRESULT CALLBACK diagram_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CLOSE) {
        // The owner takes input again before this window goes, so that Windows
        // activates the owner rather than some other program's window.
        EnableWindow(GetWindow(window, GW_OWNER), TRUE);
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void register_class() {
    // The static's initialiser runs only on the first call, so later calls do not register the
    // class again.
    static const bool registered = [] {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof(window_class);
        window_class.lpfnWndProc = diagram_window_proc;
        window_class.hInstance = instance;
        window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
        // A system colour index plus one stands for that colour's brush.
        window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        window_class.lpszClassName = kDiagramWindowClass;
        window_class.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(MACHCALC_DIAGRAM_ICON), IMAGE_ICON,
                                                           GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
        window_class.hIconSm =
            static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(MACHCALC_DIAGRAM_ICON), IMAGE_ICON,
                                          GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        return RegisterClassExW(&window_class) != 0;
    }();
    (void)registered;
}

// Counts keys sent to a child too, such as the focused picture box.
bool is_escape_for(const MSG& message, HWND window) {
    return message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE &&
           (message.hwnd == window || IsChild(window, message.hwnd));
}

}  // namespace

void run_diagram_window(const DiagramWindowSpec& diagram, HWND owner) {
    register_class();
    const int dpi = dpi_of(owner);
    const int width = scaled(diagram.width, dpi), height = scaled(diagram.height, dpi);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    // Falls back to the primary monitor when the owner lies on none.
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;

    // A work area 1920 wide and a window 600 wide give a left edge of 660.
    const HWND window = CreateWindowExW(
        0, kDiagramWindowClass, utf16(diagram.title).c_str(), WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
        area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2, width,
        height, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Returns before the owner is disabled, so the owner stays usable.
    if (!window) return;
    const HWND picture = create_picture_box(window, control_id(Control::图片框1), diagram.picture,
                                            RECT{scaled(diagram.picture_x, dpi), scaled(diagram.picture_y, dpi),
                                                 scaled(diagram.picture_x + diagram.picture_width, dpi),
                                                 scaled(diagram.picture_y + diagram.picture_height, dpi)});
    give_spoken_name(picture, {.name = diagram.picture_name, .description = {}, .picture = true});

    EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    MSG message;
    // Tested each time round, because WM_CLOSE destroys the window from inside the dispatch.
    while (IsWindow(window)) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // Minus one is an error, which ends the loop without posting a quit.
        if (got <= 0) {
            // The program is ending: hand the quit on to the main loop.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (is_escape_for(message, window)) {
            // Sent rather than dispatched, so the Escape key itself never reaches a control.
            SendMessageW(window, WM_CLOSE, 0, 0);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Also re-enables the owner when the loop ended on a quit or an error, and then destroys the
    // window if it still exists.
    EnableWindow(owner, TRUE);
    if (IsWindow(window)) DestroyWindow(window);
}

}  // namespace machcalc
