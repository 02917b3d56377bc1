/*
 * Checks that pictures survive encoding and decoding, in bands of rows, as one plain picture or as
 * blocks. Synthetic pictures are encoded, read back through StoredPicture and compared pixel by
 * pixel: exactly where storage is lossless, within a few steps where blocks are used. The last
 * test spoils the bytes, or builds them by hand, and expects an exception in place of a wrong
 * picture. Its byte positions rely on the header that banded writes out.
 */
#include "engine/render/StoredPicture.h"

#include <gtest/gtest.h>

namespace vesper {
namespace {

/// Each row a different colour, so that a row out of place shows.
Pixels rowsPicture(int width, int height) {
    Pixels pixels(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Row 300 gives red 44 and green 1, since 300 = 256 + 44. Blue is the column, and
            // alpha is 255 - 6 = 249, so transparency is tested as well.
            pixels.at(column, row) = {static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(row >> 8),
                                      static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(255 - row % 7)};
        }
    }
    return pixels;
}

TEST(StoredPictures, AreReadBandByBandOrWhole) {
    // Two full bands and a last one of 44 rows, to cover a band that is shorter than the others.
    const Pixels pixels = rowsPicture(5, 2 * StoredPicture::bandRows + 44);
    const StoredPicture stored(StoredPicture::encode(pixels));
    EXPECT_EQ(stored.width(), 5);
    EXPECT_EQ(stored.height(), pixels.height);
    ASSERT_EQ(stored.bandCount(), 3u);
    EXPECT_EQ(stored.rows(2).begin, 2 * StoredPicture::bandRows);
    // The end is one past the last row, and here it is cut to the height of the picture.
    EXPECT_EQ(stored.rows(2).end, pixels.height);
    const Pixels middle = stored.decodeBand(1);
    EXPECT_EQ(middle.height, StoredPicture::bandRows);
    // Rows of a decoded band count from its own top, so its row 0 is row bandRows of the picture.
    EXPECT_EQ(middle.at(3, 0), pixels.at(3, StoredPicture::bandRows));
    EXPECT_EQ(stored.decode().data, pixels.data);

    // Plain pictures, as tests and older content have them, are one band.
    const StoredPicture plain(pixels.encodePng());
    EXPECT_EQ(plain.bandCount(), 1u);
    EXPECT_EQ(plain.rows(0).end, pixels.height);
    EXPECT_EQ(plain.decode().data, pixels.data);
    EXPECT_EQ(StoredPicture(Pixels(6, 4).encodeJpeg()).height(), 4);
}

/// Smooth in both directions, as painted skies are, and opaque.
Pixels gradient(int width, int height) {
    Pixels pixels(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Red reaches 252 at 64 columns; a wider picture would wrap round and no longer be
            // smooth.
            pixels.at(column, row) = {static_cast<std::uint8_t>(column * 4), static_cast<std::uint8_t>(row),
                                      static_cast<std::uint8_t>(255 - column * 2), 255};
        }
    }
    return pixels;
}

// Goes by the pixels of the first picture, so the second must be at least as large. Callers
// compare pictures of the same size.
int largestDifference(const Pixels& a, const Pixels& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.data.size(); ++i) {
        for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a})
            largest = std::max(largest, std::abs(a.data[i].*channel - b.data[i].*channel));
    }
    return largest;
}

TEST(StoredPictures, AnOpaquePictureMayBeStoredAsBlocks) {
    const Pixels pixels = gradient(64, StoredPicture::bandRows + 64);
    const StoredPicture stored(StoredPicture::encode(pixels, StoredPicture::Encoding::blocksWhenOpaque));
    ASSERT_TRUE(stored.isBlocks());
    EXPECT_EQ(stored.bandCount(), 2u);
    // A block of 4 by 4 pixels takes 8, half of its 16 pixels.
    EXPECT_EQ(stored.blocks().size(), pixels.data.size() / 2);
    const Pixels decoded = stored.decode();
    // Stops before the comparison below could read past a shorter picture.
    ASSERT_EQ(decoded.height, pixels.height);
    EXPECT_LE(largestDifference(decoded, pixels), 4);
    // Both ways decode the same blocks, so here no difference is allowed, unlike against the
    // original.
    EXPECT_EQ(stored.decodeBand(1).at(5, 3), decoded.at(5, StoredPicture::bandRows + 3));

    // A block of colours whose channels add up to the same keeps them apart.
    const std::pair<std::array<Color32, 2>, std::string> pairs[] = {
        {{Color32{255, 0, 0, 255}, Color32{0, 255, 0, 255}}, "red and green"},
        {{Color32{255, 0, 0, 255}, Color32{0, 0, 255, 255}}, "red and blue"},
        {{Color32{200, 50, 80, 255}, Color32{50, 200, 80, 255}}, "two mixes"},
    };
    for (const auto& [colours, what] : pairs) {
        Pixels checks(4, 4);
        // A chequerboard: adding the row number i / 4 shifts each row by one, so pixels 3 and 4
        // have the same colour although a new row begins between them.
        for (int i = 0; i < 16; ++i) checks.data[i] = colours[(i + i / 4) % 2];
        const StoredPicture both(StoredPicture::encode(checks, StoredPicture::Encoding::blocksWhenOpaque));
        EXPECT_LE(largestDifference(both.decode(), checks), 4) << what;
    }

    // Anything else keeps every pixel as it is.
    Pixels seeThrough = pixels;
    // One pixel, one step short of opaque, is enough to rule out blocks for the whole picture.
    seeThrough.at(7, 9).a = 254;
    const std::pair<Pixels, std::string> lossless[] = {
        {seeThrough, "a pixel that is not opaque"},
        {gradient(62, 8), "a width of part of a block"},
        {gradient(8, 30), "a height of part of a block"},
    };
    for (const auto& [picture, what] : lossless) {
        const StoredPicture kept(StoredPicture::encode(picture, StoredPicture::Encoding::blocksWhenOpaque));
        EXPECT_FALSE(kept.isBlocks()) << what;
        EXPECT_EQ(kept.decode().data, picture.data) << what;
    }
    // Blocks have to be asked for: the same opaque picture is stored without loss by default.
    EXPECT_FALSE(StoredPicture(StoredPicture::encode(pixels)).isBlocks());
}

/// Bands as given, behind the header that the game writes.
std::string banded(int width, int height, const std::vector<Pixels>& bands) {
    std::string bytes = "VPB1";
    const auto append = [&bytes](std::size_t number) {
        // Four bytes, the highest first. The width is therefore at bytes 4 to 7, the height at 8
        // to 11, the rows of a band at 12 to 15 and the number of bands at 16 to 19.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(number >> shift & 0xff));
    };
    for (const std::size_t number :
         {std::size_t(width), std::size_t(height), std::size_t(StoredPicture::bandRows), bands.size()})
        append(number);
    // The sizes of all bands come before the first picture, so the pictures are gathered apart and
    // added last.
    std::string pngs;
    for (const Pixels& band : bands) {
        const std::string png = band.encodePng();
        append(png.size());
        pngs += png;
    }
    return bytes + pngs;
}

TEST(StoredPictures, RefuseWhatIsDamaged) {
    const std::string good = StoredPicture::encode(rowsPicture(3, StoredPicture::bandRows + 1));
    std::string wrongCount = good;
    // Byte 19, the lowest of the band count: 5 bands where bandRows + 1 rows make 2.
    wrongCount[4 + 15] = 5;
    std::string huge = good;
    // The highest byte of the width, which turns 3 into 16777219.
    huge[4] = 1;
    const std::pair<std::string, std::string> cases[] = {
        {"", "empty"},
        {"VPB1\0\0\0\3", "a header cut short"},
        {good.substr(0, good.size() - 10), "a band cut short"},
        {wrongCount, "bands that do not cover the picture"},
        {huge, "a side longer than any texture"},
        {"no picture at all", "no picture"},
    };
    for (const auto& [bytes, what] : cases) {
        // It does not matter whether opening or decoding notices the damage.
        EXPECT_THROW(StoredPicture(bytes).decode(), std::runtime_error) << what;
    }
    const std::string blocks = StoredPicture::encode(gradient(8, 8), StoredPicture::Encoding::blocksWhenOpaque);
    std::string oddWidth = blocks;
    // The lowest byte of the width: 8 becomes 6, which is not a multiple of 4.
    oddWidth[7] = 6;
    EXPECT_THROW(StoredPicture(blocks.substr(0, blocks.size() - 3)).decode(), std::runtime_error) << "blocks cut short";
    EXPECT_THROW(StoredPicture(blocks.substr(0, blocks.size() - 3)).blocks(), std::runtime_error) << "blocks cut short";
    // Only the constructor runs here, so a wrong header must be noticed on opening.
    EXPECT_THROW(StoredPicture{oddWidth}, std::runtime_error) << "blocks of a width that they cannot cover";
    std::string tallBands = blocks;
    // Writes ff ff ff fc, which is 4294967292. That is a multiple of 4, so a check for whole
    // blocks alone would let it through, and in a signed int it would be -4.
    for (int i = 12; i < 16; ++i) tallBands[i] = i == 15 ? '\xfc' : '\xff';
    EXPECT_THROW(StoredPicture{tallBands}, std::runtime_error) << "bands taller than any picture";
    const int rows = StoredPicture::bandRows;
    // The hand-made bytes are accepted when the bands fit, so the next two fail only because of
    // their bands: 5 rows where 1 is left, and a width of 4 in a picture of 3.
    EXPECT_NO_THROW(StoredPicture(banded(3, rows + 1, {Pixels(3, rows), Pixels(3, 1)})).decode());
    EXPECT_THROW(StoredPicture(banded(3, rows + 1, {Pixels(3, rows), Pixels(3, 5)})).decode(), std::runtime_error);
    EXPECT_THROW(StoredPicture(banded(3, rows + 1, {Pixels(4, rows), Pixels(3, 1)})).decode(), std::runtime_error);
    // A picture without pixels is refused when encoding, before there is anything to read back.
    EXPECT_THROW(StoredPicture::encode(Pixels()), std::runtime_error);
}

}  // namespace
}  // namespace vesper
