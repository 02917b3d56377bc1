#pragma once

#include "engine/core/Asset.h"
#include "engine/render/Pixels.h"
#include "engine/render/StoredPicture.h"

#include <functional>
#include <memory>
#include <vector>

namespace vesper {

/// A picture that can be drawn. Texture coordinates run from (0, 0) at the bottom left to (1, 1).
///
/// A stored texture is read and decoded only when its pixels are asked for, so a run that draws nothing
/// pays nothing for it. The back end keeps its own copy for as long as the texture lives.
class Texture final : public Asset {
public:
    static constexpr std::string_view kind = "texture";

    using Rows = PixelRows;

    explicit Texture(Pixels pixels);
    /// Kept in one channel, and so counted as coverage (see `markCoverage`).
    explicit Texture(Coverage coverage);
    /// `read` gives the picture's stored form (see `StoredPicture`), and is called whenever the picture is needed.
    explicit Texture(std::function<std::string()> read);

    int width() const;
    int height() const;

    bool isStored() const { return !_pixels && !_coverage; }
    /// A stored texture is decoded anew by every call, and coverage is made white.
    std::shared_ptr<const Pixels> pixels() const;
    /// Those rows of `pixels`, without making the rest.
    Pixels rows(Rows rows) const;
    /// Reads a stored picture now; its bands may then be decoded on any thread.
    std::shared_ptr<const StoredPicture> readStored() const;
    std::string encodePng() const { return pixels()->encodePng(); }
    std::string encodeJpeg(int quality = 75) const { return pixels()->encodeJpeg(quality); }

    /// Gives the pixels for changing those rows, and only those. Throws `std::logic_error` for coverage, whose
    /// edits go through `editCoverage`.
    Pixels& edit(Rows rows);
    Coverage& editCoverage(Rows rows);
    /// The number of edits so far.
    std::size_t revision() const { return _edits.size(); }
    Rows rowsEditedSince(std::size_t revision) const;

    /// Has the back end keep its copy whatever its budget: for a large picture that is shown now and then, whose
    /// decoding would stall the frame that shows it again.
    void keepCopy() { _isKept = true; }
    bool isKept() const { return _isKept; }

    /// Says that every pixel is white and only its alpha varies, as on a page of glyphs, so that the back end may
    /// keep one channel of it instead of four.
    void markCoverage() { _isCoverage = true; }
    bool isCoverage() const { return _isCoverage || _coverage; }

private:
    void readSize() const;

    std::function<std::string()> _read;
    std::shared_ptr<Pixels> _pixels;
    std::shared_ptr<Coverage> _coverage;
    std::vector<Rows> _edits;
    mutable int _width = -1;
    mutable int _height = -1;
    bool _isKept = false;
    bool _isCoverage = false;
};

}  // namespace vesper
