/*
 * Turns an embedded JPEG resource into a bitmap of a requested size. scaled_picture starts GDI+
 * only for the call. It copies the RCDATA resource into a global memory stream, decodes it,
 * creates a 32-bit top-down DIB section and draws the image stretched into it, then shuts GDI+
 * down. A failure at any step gives nullptr, and the stream, image and graphics objects are
 * released before the function returns.
 */
#include "win32/pictures.h"

#include <objidl.h>
#include <gdiplus.h>

#include "win32/resource_ids.h"

namespace machcalc {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

int resource_of(Picture picture) {
    switch (picture) {
        case Picture::Triangle: return MACHCALC_TRIANGLE_JPEG;
        case Picture::Arc2R: return MACHCALC_ARC2R_JPEG;
        case Picture::Arc4R: return MACHCALC_ARC4R_JPEG;
    }
    // A Picture value outside the switch falls back to the triangle.
    return MACHCALC_TRIANGLE_JPEG;
}

// A stream over a copy of the embedded file, as GDI+ reads images from streams.
IStream* resource_stream(int resource) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resource), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!found) return nullptr;
    const DWORD size = SizeofResource(module, found);
    const void* data = LockResource(LoadResource(module, found));
    // CreateStreamOnHGlobal needs a movable global handle, which resource memory is not, so the
    // bytes are copied.
    const HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!data || !copy) return nullptr;
    CopyMemory(GlobalLock(copy), data, size);
    GlobalUnlock(copy);
    IStream* stream = nullptr;
    // TRUE hands the memory to the stream, which frees it on its last Release. If creation fails,
    // it is freed here instead.
    if (CreateStreamOnHGlobal(copy, TRUE, &stream) != S_OK) {
        GlobalFree(copy);
        return nullptr;
    }
    return stream;
}

HBITMAP dib_section(HDC dc, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes row 0 the top row.
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The returned pixel pointer is not used, because GDI+ draws through a DC.
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

// Draws the decoded image into the bitmap with bicubic filtering; the edge pixels are
// mirrored so that the border does not fade towards transparent black.
bool draw_scaled(GpBitmap* image, HBITMAP target, int width, int height) {
    UINT image_width = 0, image_height = 0;
    GdipGetImageWidth(image, &image_width);
    GdipGetImageHeight(image, &image_height);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, target);
    GpGraphics* graphics = nullptr;
    GpImageAttributes* attributes = nullptr;
    // The attributes are created only if the graphics object was. Cleanup below checks each
    // pointer on its own, so a partial failure is undone.
    bool drawn = GdipCreateFromHDC(dc, &graphics) == Ok && GdipCreateImageAttributes(&attributes) == Ok;
    if (drawn) {
        GdipSetInterpolationMode(graphics, InterpolationModeHighQualityBicubic);
        GdipSetPixelOffsetMode(graphics, PixelOffsetModeHighQuality);
        GdipSetImageAttributesWrapMode(attributes, WrapModeTileFlipXY, 0, FALSE);
        // The whole source image goes into the whole target, with x and y scaled separately. A
        // 400×300 image drawn at 200×200 is scaled by 0.5 across and by 2/3 down.
        drawn = GdipDrawImageRectRectI(graphics, image, 0, 0, width, height, 0, 0, static_cast<INT>(image_width),
                                       static_cast<INT>(image_height), UnitPixel, attributes, nullptr,
                                       nullptr) == Ok;
    }
    if (attributes) GdipDisposeImageAttributes(attributes);
    if (graphics) GdipDeleteGraphics(graphics);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return drawn;
}

}  // namespace

HBITMAP scaled_picture(Picture picture, int width, int height) {
    // A zero or negative size returns nullptr before GDI+ is started.
    if (width <= 0 || height <= 0) return nullptr;
    // GDI+ runs only while a picture is drawn, without its background thread.
    GdiplusStartupInput input;
    input.SuppressBackgroundThread = TRUE;
    GdiplusStartupOutput output{};
    ULONG_PTR token = 0;
    if (GdiplusStartup(&token, &input, &output) != Ok) return nullptr;
    ULONG_PTR hook_token = 0;
    // With the background thread suppressed, GDI+ requires the caller to run the notification
    // hook. It is unhooked before shutdown.
    output.NotificationHook(&hook_token);

    HBITMAP result = nullptr;
    if (IStream* stream = resource_stream(resource_of(picture))) {
        GpBitmap* image = nullptr;
        if (GdipCreateBitmapFromStream(stream, &image) == Ok) {
            // A null DC is enough for a DIB section with DIB_RGB_COLORS.
            result = dib_section(nullptr, width, height);
            if (result && !draw_scaled(image, result, width, height)) {
                DeleteObject(result);
                result = nullptr;
            }
            // The image is disposed before GdiplusShutdown. The result is a GDI bitmap and
            // outlives GDI+.
            GdipDisposeImage(image);
        }
        stream->Release();
    }

    output.NotificationUnhook(hook_token);
    GdiplusShutdown(token);
    return result;
}

}  // namespace machcalc
