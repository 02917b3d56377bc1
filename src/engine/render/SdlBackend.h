#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Pixels.h"

#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace vesper {

class WorkerPool;
/// Defined with the back end.
struct OpenGlCalls;

/// Draws lists with an SDL renderer, and holds the renderer's copies of the textures that were shown lately.
/// Whoever owns the window presents it.
class SdlBackend {
public:
    /// In bytes. Beyond it, the copies that have not been shown for longest are dropped, and made again when needed.
    static constexpr std::size_t defaultTextureBudget = 40 << 20;

    /// The renderer must outlive the back end. Throws `std::runtime_error` when it cannot blend premultiplied
    /// colours, as SDL's software renderer cannot.
    explicit SdlBackend(SDL_Renderer* renderer, std::size_t textureBudget = defaultTextureBudget);
    ~SdlBackend();

    /// Clears the target to black and draws the list with its top-left corner on that pixel. Does nothing and
    /// gives false when that is what it drew last.
    bool draw(const DrawList& list, int left = 0, int top = 0);
    /// Makes its copy of a texture ahead of the first list that shows it.
    void prepare(const AssetPtr<Texture>& texture);
    /// The first half of `draw`: brings the copies of the list's textures up to date. False when they already were.
    bool upload(const DrawList& list);
    /// Has the next list drawn even if it is unchanged: the window was exposed or resized, or drawn over.
    void invalidate() { _valid = false; }
    /// Forgets every texture, after the device has lost them.
    void reset();

    /// The draw calls of the last list that was drawn.
    int drawCalls() const { return static_cast<int>(_drawn.batches().size()); }
    std::size_t textureCount() const { return _uploads.size(); }

private:
    struct Upload;
    /// A stored texture to be decoded, with a bit for each reduction that it needs.
    struct Decoding {
        AssetPtr<Texture> texture;
        unsigned levels = 0;
    };

    void forgetDeadTextures();
    /// The driver may keep a dropped copy until it is done with the last frame that showed it, and a frame that is
    /// not presented is never done. Ending that work on a target of its own lets the memory go before new copies are
    /// made.
    void letGoOfDropped();
    Upload& uploadOf(const AssetPtr<Texture>& texture);
    /// Whether a stored texture has to be decoded to be drawn at that reduction.
    bool needsDecoding(const Texture& texture, int reduction) const;
    /// Makes new copies of stored textures, their bands decoded on the workers side by side and copied in as they
    /// come, while the decoded pixels waiting to be copied fit in a bound.
    void decodeStored(const std::vector<Decoding>& decodings);
    /// Brings the copy of a texture in memory up to date. False when it needed no change.
    bool refresh(const AssetPtr<Texture>& texture, int reduction);
    /// The copies of the present frame stay, whatever they take.
    void keepBudget();
    void drawBatch(const DrawList& list, const DrawList::Batch& batch);

    SDL_Renderer* _renderer;
    std::size_t _textureBudget;
    std::unique_ptr<const OpenGlCalls> _gl;
    std::map<const Texture*, std::unique_ptr<Upload>> _uploads;
    std::unique_ptr<WorkerPool> _workers;
    /// Made when first needed.
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> _flushTarget{nullptr, nullptr};
    /// Counts the lists that were uploaded.
    std::uint64_t _frame = 0;
    DrawList _drawn;
    bool _valid = false;
};

}  // namespace vesper
