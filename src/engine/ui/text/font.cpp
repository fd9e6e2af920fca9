/*
 * Loads an outline font from memory and answers for its measures and its glyph pictures. Advances
 * and kerning come from HarfBuzz in font units, are turned into fractions of the em and are cached
 * for each pair of characters. FreeType supplies the vertical measures and renders the bitmaps at
 * a given pixel size. Both libraries read the same bytes, which Face holds for as long as they are
 * open.
 */
#include "engine/ui/text/font.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <unordered_map>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/assets/assets.h"
#include "engine/core/error.h"

namespace ovelin::engine {
namespace {

// One deleter serves all the handles: the pointer's type picks the overload.
struct Closer {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
    void operator()(hb_font_t* shaper) const { hb_font_destroy(shaper); }
};

template <class T>
using Owner = std::unique_ptr<T, Closer>;

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
    // For example, 12.5 pixels become 800.
    return std::lround(pixels * 64);
}

hb_font_t* OpenShaper(const std::string& bytes) {
    // The blob refers to the caller's bytes without copying them, so they must outlive the shaper.
    // The font holds its own references to face and blob, so the local ones may go on return. No
    // scale is set, which leaves the results in font units.
    const Owner<hb_blob_t> blob(hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()),
                                               HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owner<hb_face_t> face(hb_face_create(blob.get(), 0));
    return hb_font_create(face.get());
}

/// In the font's units. Ligatures are off: each character has a place, for the caret to stand at.
int ShapedAdvanceOfFirst(hb_font_t* shaper, std::span<const std::uint32_t> characters) {
    const Owner<hb_buffer_t> buffer(hb_buffer_create());
    const int count = static_cast<int>(characters.size());
    hb_buffer_add_utf32(buffer.get(), characters.data(), count, 0, count);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script; the direction and language above stay.
    hb_buffer_guess_segment_properties(buffer.get());
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(shaper, buffer.get(), &noLigatures, 1);

    unsigned glyphs = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &glyphs);
    // Of a pair, only the first glyph's advance is read, which includes what kerning with the
    // second adds to it.
    return glyphs == 0 ? 0 : positions->x_advance;
}

} // namespace

/// FreeType draws the outlines. HarfBuzz measures them, since FreeType reads only the old kind of
/// kerning table, which modern fonts lack.
struct Font::Face {
    float InEms(int units) const {
        // In a font of 2048 units to the em, 1024 units are 0.5.
        return static_cast<float>(units) / static_cast<float>(Outlines->units_per_EM);
    }

    /// A `next` of 0 stands for none.
    float AdvanceBefore(char32_t character, char32_t next) {
        // The key holds the character in its upper 32 bits and the next one in its lower, so each
        // pair is shaped once.
        const auto [entry, isNew] = Advances.try_emplace(std::uint64_t{character} << 32U | next);
        if (isNew) {
            const std::array<std::uint32_t, 2> pair{character, next};
            entry->second =
                InEms(ShapedAdvanceOfFirst(Shaper.get(), std::span(pair).first(next ? 2 : 1)));
        }
        return entry->second;
    }

    // Declared first and so destroyed last, after the library and the shaper that read from it.
    std::string Bytes;
    Owner<FT_LibraryRec_> Library;
    /// Belongs to the library.
    FT_Face Outlines = nullptr;
    Owner<hb_font_t> Shaper;
    std::unordered_map<std::uint64_t, float> Advances;
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    _face->Bytes = ReadFile(file);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw InvalidOperationError("FreeType did not start");
    // Owned at once, so that a throw further down still closes the library, and its face with it.
    _face->Library.reset(library);

    const auto* bytes = reinterpret_cast<const FT_Byte*>(_face->Bytes.data());
    const auto size = static_cast<FT_Long>(_face->Bytes.size());
    if (FT_New_Memory_Face(library, bytes, size, 0, &_face->Outlines) != 0 ||
        !FT_IS_SCALABLE(_face->Outlines)) {
        throw DataError(fmt::format("{} is not an outline font", file.string()));
    }
    _face->Shaper.reset(OpenShaper(_face->Bytes));
}

Font::~Font() = default;

bool Font::HasCharacter(char32_t character) const {
    // Index 0 is the glyph that stands for a missing character.
    return FT_Get_Char_Index(_face->Outlines, character) != 0;
}

float Font::Advance(char32_t character) const {
    return _face->AdvanceBefore(character, 0);
}

float Font::Kerning(char32_t left, char32_t right) const {
    // If a letter advances 0.65 alone and 0.60 before `right`, the kerning is -0.05.
    return _face->AdvanceBefore(left, right) - Advance(left);
}

float Font::Ascent() const {
    return _face->InEms(_face->Outlines->ascender);
}

float Font::LineHeight() const {
    // The descender is negative below the baseline, so subtracting it adds: 0.9 - (-0.2) = 1.1.
    return _face->InEms(_face->Outlines->ascender - _face->Outlines->descender);
}

GlyphBitmap Font::Rasterize(char32_t character, float pixelSize, float shift) const {
    // The face is shared and keeps the last size set, so the size is set anew on every call. A
    // failure at any step gives an empty bitmap.
    FT_Face face = _face->Outlines;
    // Light hinting fits heights to the pixels and leaves the widths as they were measured.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 0, 0) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_GlyphSlot glyph = face->glyph;
    // The outline is moved before it is rendered, so a shift of 0.25, which is 16 units, changes
    // the coverage itself.
    FT_Outline_Translate(&glyph->outline, ToFixed(shift), 0);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    GlyphBitmap bitmap;
    bitmap.Size = IVec2(glyph->bitmap.width, glyph->bitmap.rows);
    // FreeType gives the top row's height above the baseline. With a top of 10 and 13 rows, the
    // lower edge lies at -3.
    bitmap.Offset = {glyph->bitmap_left, glyph->bitmap_top - bitmap.Size.y};
    for (std::ptrdiff_t row = 0; row < bitmap.Size.y; ++row) {
        // Rows may be padded, so the step is the pitch while only the width is copied.
        const unsigned char* first = glyph->bitmap.buffer + row * glyph->bitmap.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), first, first + bitmap.Size.x);
    }
    return bitmap;
}

} // namespace ovelin::engine
