#pragma once

#include "ui/text/AbstractTextCache.h"

#include <optional>

namespace vesper {

/// The layout of the main text. It wraps between any two characters, except that a ruby base, and a word that
/// follows spaces, move to the next line whole. Best fit shrinks the text as far as it may before it wraps.
class CustomTextCache final : public AbstractTextCache {
public:
    static constexpr float PREFERRED_SIZE_BUFFER = 0.1f;
    static constexpr char32_t BLANK_CHAR = U' ';

    /// What wraps as one: a character, a ruby base, or spaces with the word after them.
    enum class HYPHNATION_TYPE { NONE, RUBY, SPACE };

    /// The top-left corner of a base's first glyph and the top-right corner of its last.
    struct BaseCorners {
        Vec2 start, end;
    };

    float createDispLines(std::u32string_view text, const Settings& settings) override;
    int getLineMax() const override;

    /// Of the last layout; none unless every character of the base was drawn.
    std::optional<BaseCorners> findBase(const RubyText::Group& group) const;

    /// Neither wrapping nor best fit enters the width.
    float getPreferredWidth(std::u32string_view text, const Settings& settings);
    float getPreferredHeight(std::u32string_view text, const Settings& settings);
    /// Whether the last layout lost lines or reaches out of its rectangle.
    bool overflows() const;

private:
    /// `last` is the index of its last character, and `spaces` the number that lead its word.
    struct Chunk {
        HYPHNATION_TYPE type = HYPHNATION_TYPE::NONE;
        int last = 0;
        float width = 0;
        int spaces = 0;
    };

    void analysisString(std::u32string_view text) override;
    Vec2 getStartPosition(float width, int lineNum, int lineMax, float charScale) const override;
    Vec2 getAnchorPos() const override { return anchorFractions(_settings.style.alignment); }

    Chunk hyphenation(std::u32string_view text, float lineWidth, int index);
    Chunk spaceHyphenation(std::u32string_view text, float lineWidth, int index);
    /// Grows the chunk, from its last character on, to the end of the base.
    void rubyHyphenation(std::u32string_view text, const RubyText::Group& group, Chunk& chunk) const;
    /// The group whose base holds that character, if any.
    const RubyText::Group* rubyMainAt(int index) const;

    /// While best fit can still shrink the text, it does so instead.
    bool isWrapHorizontal(float lineWidth, float chunkWidth);
    float calcCharScale(float width, std::size_t lines) const;
    float calcCharScaleByWidth(float width) const;
    float calcCharScaleByHeight(std::size_t lines) const;
    /// In font units.
    float heightOfLines() const;

    /// The divisors of the smallest and of the largest text that best fit may choose.
    float _minScale = 1;
    float _maxScale = 1;
};

}  // namespace vesper
