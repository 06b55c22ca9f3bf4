/*
 * Carries each Toolkit call to the main window. Reads go straight to the control's window handle,
 * and writes, page and size go through MainWindow's own methods. Texts arrive and leave as UTF-8
 * and are converted to UTF-16 at each call. Notices and diagram windows are given the main
 * window's handle as their owner.
 */
#include "win32/win32_toolkit.h"

#include <windows.h>

#include "utf16/utf16.h"
#include "win32/diagram_window.h"
#include "win32/main_window.h"
#include "win32/material_box.h"
#include "win32/window_text.h"

namespace machcalc {

std::string Win32Toolkit::text(Control id) const { return utf8(window_text(window_.control(id))); }

int Win32Toolkit::list_selection(Control id) const {
    // Only a control the catalogue marks as a material box is asked. Any other control gives -1,
    // the same value as no selection, without a call to the window.
    if (spec_of(id).kind != ControlKind::MaterialBox) return -1;
    return material_selection(window_.control(id));
}

bool Win32Toolkit::checked(Control id) const {
    // An indeterminate state counts as unchecked, the same as BST_UNCHECKED.
    return SendMessageW(window_.control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int Win32Toolkit::current_page() const { return window_.current_page(); }

void Win32Toolkit::set_caption(Control id, std::string_view text) { window_.set_caption(id, text); }

void Win32Toolkit::set_checked(Control id) { window_.check(id); }

void Win32Toolkit::set_visible(Control id, bool visible) { window_.set_visible(id, visible); }

void Win32Toolkit::set_top(Control id, int top) { window_.set_top(id, top); }

void Win32Toolkit::set_height(Control id, int height) { window_.set_height(id, height); }

void Win32Toolkit::set_window_size(int width, int height) { window_.set_outer_size(width, height); }

void Win32Toolkit::notice_box(std::string_view text, std::string_view caption) {
    MessageBoxW(window_.handle(), utf16(text).c_str(), utf16(caption).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void Win32Toolkit::open_modal_window(const DiagramWindowSpec& diagram) {
    run_diagram_window(diagram, window_.handle());
}

}  // namespace machcalc
