#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

class MapPicture : public ::testing::Test {
protected:
    void SetUp() override {
        m_bytes = ReadFile("map.bmp");
        ASSERT_EQ(m_bytes.size(), 54u + 1968u * 503u);
    }

    uint32_t Pixel(int x, int y) const {
        const size_t at = 54 + static_cast<size_t>(502 - y) * 1968 + static_cast<size_t>(x) * 3;
        return (static_cast<uint32_t>(m_bytes[at + 2]) << 16) |
               (static_cast<uint32_t>(m_bytes[at + 1]) << 8) | m_bytes[at];
    }

    std::vector<uint8_t> m_bytes;
};

struct StopMark {
    const char* name;
    int x;
    int y;
};

// The positions of the 36 map buttons: the marks must sit under them.
const StopMark kStops[] = {
    {"Playground", 23, 45},
    {"Dog_Race", 91, 27},
    {"Hospital", 174, 47},
    {"Living_Area_3", 156, 127},
    {"Swimming_Pool", 152, 179},
    {"High_School_2", 219, 156},
    {"Stadium", 253, 173},
    {"High_School_1", 203, 189},
    {"City_Hall", 224, 223},
    {"Night_Club", 266, 244},
    {"University", 336, 234},
    {"Library", 372, 190},
    {"City_Water_Company", 455, 59},
    {"Powerhouse", 278, 51},
    {"Bank_2", 235, 31},
    {"Living_Area_2", 185, 109},
    {"Horse_Race", 255, 79},
    {"Hotel_2", 336, 174},
    {"Bank_1", 354, 266},
    {"Board_Of_Health", 408, 329},
    {"Primary_School", 345, 352},
    {"Living_Area_4", 235, 359},
    {"Culture_Center", 208, 392},
    {"Golf_Club", 118, 457},
    {"Beach", 156, 455},
    {"High_Living_Area", 242, 422},
    {"Game_Arcade", 307, 433},
    {"Hotel_1", 212, 317},
    {"Casino", 165, 339},
    {"Bazaar", 136, 301},
    {"Living_Area_1", 111, 261},
    {"Museum", 127, 325},
    {"Y7_Tower", 125, 363},
    {"Police_Station", 147, 397},
    {"Airport", 138, 435},
    {"Bunder", 188, 454},
};

constexpr uint32_t kMarkColour = 0xFFC107;

TEST_F(MapPicture, EveryStopHasAMarkAroundItsPosition) {
    for (const StopMark& s : kStops) {
        SCOPED_TRACE(s.name);
        // Four points of the mark's fill, clear of the number written in its middle.
        EXPECT_EQ(Pixel(s.x - 10, s.y), kMarkColour);
        EXPECT_EQ(Pixel(s.x + 10, s.y), kMarkColour);
        EXPECT_EQ(Pixel(s.x, s.y - 9), kMarkColour);
        EXPECT_EQ(Pixel(s.x, s.y + 9), kMarkColour);
    }
}

// The route overlay is recognised by its exact colours, so the map must not contain them.
TEST_F(MapPicture, HoldsNoPixelInARouteColour) {
    const struct {
        const char* route;
        uint32_t colour;
    } routes[] = {
        {"PURPLE", 0xA362B6}, {"GREEN", 0x0DB151}, {"RED", 0xFC2644}, {"BROWN", 0xA55116}};
    for (const auto& r : routes) {
        int found = 0;
        for (int y = 0; y < 503; ++y) {
            for (int x = 0; x < 656; ++x) {
                found += Pixel(x, y) == r.colour ? 1 : 0;
            }
        }
        EXPECT_EQ(found, 0) << r.route;
    }
}

}  // namespace
