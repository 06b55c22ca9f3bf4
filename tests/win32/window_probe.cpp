// Watches the real program from outside, as a second Windows process: waits for its
// window "计算器", checks its outer size and presses Esc in it.
#include <windows.h>

#include <cstdio>

int main() {
    HWND window = nullptr;
    for (int i = 0; i < 200 && !(window && IsWindowVisible(window)); ++i) {
        window = FindWindowW(nullptr, L"计算器");
        Sleep(50);
    }
    if (!window || !IsWindowVisible(window)) {
        std::puts("FAIL: no window titled 计算器 appeared");
        return 1;
    }
    RECT frame;
    GetWindowRect(window, &frame);
    const long width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (width != 340 || height != 335) {
        std::printf("FAIL: the window is %ld x %ld, expected 340 x 335\n", width, height);
        return 1;
    }
    // The key reaches the program's queue as typed: for its focused control.
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    PostMessageW(thread.hwndFocus ? thread.hwndFocus : window, WM_KEYDOWN, VK_ESCAPE, 1);
    std::puts("window 计算器 at 340 x 335; Esc pressed");
    return 0;
}
