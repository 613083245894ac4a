#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ControlCentres.h"
#include "NetworkFiles.h"
#include "ResourceScript.h"

namespace {

std::vector<uint8_t> ReadFile(const std::string& name) {
    std::ifstream in(std::string(TROVIK_RES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b.at(at) | (b.at(at + 1) << 8));
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return U16(b, at) | (U16(b, at + 2) << 16);
}

struct BmpCase {
    const char* file;
    int width;
    int height;
};

// The program shows these in controls sized for exactly these pictures.
const BmpCase kBitmaps[] = {
    {"map.bmp", 656, 503},
    {"title.bmp", 750, 574},
    {"bus_y7.bmp", 125, 109},
    {"bus_tov.bmp", 178, 112},
};

TEST(Pictures, BitmapsAre24BitUncompressedBottomUpOfTheirSize) {
    for (const BmpCase& c : kBitmaps) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> b = ReadFile(c.file);
        ASSERT_GE(b.size(), 54u);
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(U32(b, 2), b.size());
        EXPECT_EQ(U32(b, 10), 54u);
        EXPECT_EQ(U32(b, 14), 40u);  // BITMAPINFOHEADER
        EXPECT_EQ(static_cast<int32_t>(U32(b, 18)), c.width);
        EXPECT_EQ(static_cast<int32_t>(U32(b, 22)), c.height);  // positive: bottom-up
        EXPECT_EQ(U16(b, 26), 1u);
        EXPECT_EQ(U16(b, 28), 24u);
        EXPECT_EQ(U32(b, 30), 0u);  // BI_RGB
        const size_t stride = (static_cast<size_t>(c.width) * 3 + 3) / 4 * 4;
        EXPECT_EQ(b.size(), 54 + stride * static_cast<size_t>(c.height));
    }
}

TEST(Pictures, IconHoldsA32And16PixelImageThatQtReads) {
    const std::vector<uint8_t> b = ReadFile("trovik.ico");
    ASSERT_GE(b.size(), 6u);
    EXPECT_EQ(U16(b, 0), 0u);
    EXPECT_EQ(U16(b, 2), 1u);  // icon, not cursor
    const uint32_t count = U16(b, 4);
    std::vector<int> sizes;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = 6 + 16 * i;
        const int w = b.at(entry) == 0 ? 256 : b.at(entry);
        const int h = b.at(entry + 1) == 0 ? 256 : b.at(entry + 1);
        const uint32_t bytes = U32(b, entry + 8);
        const uint32_t offset = U32(b, entry + 12);
        ASSERT_LE(static_cast<uint64_t>(offset) + bytes, b.size());
        // Each image is a BMP header whose height counts the colour rows and the mask rows.
        EXPECT_EQ(U32(b, offset), 40u);
        EXPECT_EQ(static_cast<int>(U32(b, offset + 4)), w);
        EXPECT_EQ(static_cast<int>(U32(b, offset + 8)), 2 * h);
        EXPECT_EQ(w, h);
        sizes.push_back(w);
    }
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), 32), sizes.end());
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), 16), sizes.end());

    QImageReader reader(QString(TROVIK_RES_DIR) + "/trovik.ico", "ico");
    std::vector<QSize> read;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        read.push_back(image.size());
    }
    EXPECT_NE(std::find(read.begin(), read.end(), QSize(32, 32)), read.end());
    EXPECT_NE(std::find(read.begin(), read.end(), QSize(16, 16)), read.end());
}

// Map pixel (0, 0) lies at this client point of the main dialog.
constexpr rc::PixelPoint kMapOrigin{kMapLeft, kMapTop};
constexpr int kStopCount = 36;
constexpr uint32_t kMarkColour = 0xFFC107;

class MapPicture : public ::testing::Test {
protected:
    void SetUp() override {
        m_bytes = ReadFile("map.bmp");
        ASSERT_EQ(m_bytes.size(), 54u + 1968u * 503u);
        // Where the program puts the stop buttons, in map pixels.
        const std::vector<uint8_t> script = ReadFile("trovik.rc");
        ASSERT_FALSE(script.empty()) << "cannot read trovik.rc";
        const rc::ParseResult parsed = rc::ParseResourceScript(
            std::string(script.begin(), script.end()), "trovik.rc",
            [](std::string_view name) -> std::optional<std::string> {
                const std::vector<uint8_t> text = ReadFile(std::string(name));
                return std::string(text.begin(), text.end());
            });
        ASSERT_TRUE(parsed.Ok()) << parsed.error;
        const rc::ControlCentres found = rc::NumberedControlCentres(
            *parsed.script, "IDD_TROVIK_DIALOG", "IDC_STOP", kStopCount, kMapOrigin);
        ASSERT_EQ(found.centres.size(), static_cast<size_t>(kStopCount)) << found.error;
        m_stops = found.centres;
    }

    uint32_t Pixel(int x, int y) const {
        if (x < 0 || x >= kMapWidth || y < 0 || y >= kMapHeight) {
            return 0;
        }
        const size_t at = 54 + static_cast<size_t>(502 - y) * 1968 + static_cast<size_t>(x) * 3;
        return (static_cast<uint32_t>(m_bytes[at + 2]) << 16) |
               (static_cast<uint32_t>(m_bytes[at + 1]) << 8) | m_bytes[at];
    }

    // Whether the run of mark colour through (x, y), along a row (dx = 1) or a column (dy = 1),
    // is centred on x or y to a pixel. A mark is drawn centred on the corner of pixel (x, y), so
    // its run covers x - k to x + k - 1.
    bool RunCentredOn(int x, int y, int dx, int dy) const {
        int before = 0;
        int after = 0;
        while (Pixel(x - (before + 1) * dx, y - (before + 1) * dy) == kMarkColour) {
            ++before;
        }
        while (Pixel(x + (after + 1) * dx, y + (after + 1) * dy) == kMarkColour) {
            ++after;
        }
        return Pixel(x, y) == kMarkColour && std::abs(after - before + 1) <= 2;
    }

    std::vector<uint8_t> m_bytes;
    std::vector<rc::PixelPoint> m_stops;  // stop n at m_stops[n - 1]
};

TEST_F(MapPicture, EveryStopHasAMarkAroundItsPosition) {
    for (size_t i = 0; i < m_stops.size(); ++i) {
        SCOPED_TRACE("stop " + std::to_string(i + 1));
        const auto [x, y] = m_stops[i];
        // Four points of the mark's fill, clear of the number written in its middle.
        EXPECT_EQ(Pixel(x - 10, y), kMarkColour);
        EXPECT_EQ(Pixel(x + 10, y), kMarkColour);
        EXPECT_EQ(Pixel(x, y - 9), kMarkColour);
        EXPECT_EQ(Pixel(x, y + 9), kMarkColour);
    }
}

// A button moved in the script without redrawing the map fails here: each mark is centred on
// its button to a pixel, where a moved button is two pixels or more away. A neighbour's mark
// may cut a run short on one side, so one of two rows and one of two columns must show it.
TEST_F(MapPicture, EachMarkIsCentredOnItsButton) {
    for (size_t i = 0; i < m_stops.size(); ++i) {
        SCOPED_TRACE("stop " + std::to_string(i + 1));
        const auto [x, y] = m_stops[i];
        EXPECT_TRUE(RunCentredOn(x, y - 9, 1, 0) || RunCentredOn(x, y + 9, 1, 0));
        EXPECT_TRUE(RunCentredOn(x - 10, y, 0, 1) || RunCentredOn(x + 10, y, 0, 1));
    }
}

// The route overlay is recognised by its exact colours, so the map must not contain them.
TEST_F(MapPicture, HoldsNoPixelInARouteColour) {
    for (int r = 0; r < kRouteCount; ++r) {
        const Rgb c = kRouteColours[r];
        const uint32_t colour = uint32_t{c.red} << 16 | uint32_t{c.green} << 8 | c.blue;
        int found = 0;
        for (int y = 0; y < kMapHeight; ++y) {
            for (int x = 0; x < kMapWidth; ++x) {
                found += Pixel(x, y) == colour ? 1 : 0;
            }
        }
        EXPECT_EQ(found, 0) << kRouteNames[r];
    }
}

}  // namespace
