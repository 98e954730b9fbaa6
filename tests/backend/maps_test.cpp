// Map tiles and reverse geocoding for the map picker.
#include <QImage>

#include "backend/maps/png_writer.h"
#include "tests/backend/demo_server.h"

namespace {

// Tests the encoder alone, with no server; Qt's own decoder reads the result, so the encoder is
// not checked against itself.
TEST(BackendPngWriter, WritesAPictureQtReadsBackPixelForPixel) {
    std::vector<obrix::backend::maps::Rgb> pixels(6 * 4, {10, 20, 30});
    // Pixels lie row after row, so (x, y) is at 6 * y + x: index 5 for (5, 0) and 20 for (2, 3).
    // Swapped axes or rows written upside down would put these two colours elsewhere.
    pixels[5 * 1 + 0] = {250, 0, 5};  // (x 5, y 0)
    pixels[6 * 3 + 2] = {0, 200, 0};  // (x 2, y 3)
    std::string png = obrix::backend::maps::encodePng(6, 4, pixels);
    QImage image;
    // The size is passed explicitly because PNG data contains zero bytes and cannot be measured as
    // a C string.
    ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
    EXPECT_EQ(image.size(), QSize(6, 4));
    EXPECT_EQ(image.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(image.pixel(5, 0), qRgb(250, 0, 5));
    EXPECT_EQ(image.pixel(2, 3), qRgb(0, 200, 0));
}

using BackendMaps = obrix_test::DemoServerTest;

TEST_F(BackendMaps, TilesAre256SquarePngsInsideTheWorldOnly) {
    struct Case {
        std::string path;
        int status;
    };
    // The path is zoom, x and y, and at zoom z both run from 0 to 2^z - 1. At zoom 19 the last
    // index is 524287, which is served; at zoom 1 it is 1, so x = 2 gets a 404. Zoom 20 is refused
    // even for tile 0/0, and so is any extension but png among those tried.
    const Case cases[] = {
        {"/tiles/0/0/0.png", 200},         {"/tiles/15/9650/15870.png", 200}, {"/tiles/19/524287/524287.png", 200},
        {"/tiles/1/2/0.png", 404},         {"/tiles/20/0/0.png", 404},        {"/tiles/3/-1/0.png", 404},
        {"/tiles/3/1/1.jpg", 404},
    };
    for (const auto& c : cases) {
        // Tiles are asked for from the server's root, without the base path that the app's routes
        // use.
        auto result = client->Get(c.path.c_str());
        ASSERT_TRUE(result) << c.path;
        EXPECT_EQ(result->status, c.status) << c.path;
        if (c.status != 200) continue;
        EXPECT_EQ(result->get_header_value("Content-Type"), "image/png");
        QImage tile;
        ASSERT_TRUE(tile.loadFromData(reinterpret_cast<const uchar*>(result->body.data()), static_cast<int>(result->body.size()), "PNG"));
        EXPECT_EQ(tile.size(), QSize(256, 256)) << c.path;
    }
    auto again = client->Get("/tiles/15/9650/15870.png");
    auto first = client->Get("/tiles/15/9650/15870.png");
    ASSERT_TRUE(again && first);
    EXPECT_EQ(again->body, first->body) << "the same tile every time";
}

TEST_F(BackendMaps, ReverseGeocodingNamesRoadNumberSuburbCityAndState) {
    struct Case {
        const char* query;
        int status;
        const char* city;
        const char* suburb;
        const char* state;
    };
    // A null city marks a row that expects an error object. The status alone does not tell: 0,0 is
    // a valid point and gets 200 with an error, while a missing or unreadable coordinate gets 400.
    // The third row leaves out format and is still answered in JSON, whereas xml is refused.
    const Case cases[] = {
        {"lat=4.65712&lon=-74.05932&format=json", 200, "Bogotá", "Chapinero", "Bogotá D.C."},
        {"lat=6.20975&lon=-75.56703&format=json", 200, "Medellín", "El Poblado", "Antioquia"},
        {"lat=6.2447&lon=-75.5917", 200, "Medellín", "Laureles", "Antioquia"},
        {"lat=0&lon=0&format=json", 200, nullptr, nullptr, nullptr},  // nowhere near: Nominatim's error object
        {"lat=abc&lon=-74&format=json", 400, nullptr, nullptr, nullptr},
        {"lon=-74&format=json", 400, nullptr, nullptr, nullptr},
        {"lat=4.6&lon=-74&format=xml", 400, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        auto result = client->Get((std::string("/reverse?") + c.query).c_str());
        ASSERT_TRUE(result) << c.query;
        EXPECT_EQ(result->status, c.status) << c.query;
        auto place = nlohmann::json::parse(result->body, nullptr, false);
        ASSERT_FALSE(place.is_discarded()) << c.query;
        // Must leave before the address is read, since an error reply has none and the expected
        // names are null.
        if (!c.city) {
            EXPECT_TRUE(place.contains("error")) << c.query;
            continue;
        }
        const auto& address = place["address"];
        EXPECT_EQ(address["city"], c.city) << c.query;
        EXPECT_EQ(address["suburb"], c.suburb) << c.query;
        EXPECT_EQ(address["state"], c.state) << c.query;
        EXPECT_FALSE(address["road"].get<std::string>().empty());
        EXPECT_FALSE(address["house_number"].get<std::string>().empty());
        // Coordinates come back as text, not as numbers, which is also how Nominatim answers.
        EXPECT_TRUE(place["lat"].is_string() && place["lon"].is_string());
        // The same query must give the same bytes, so the road and the number, checked above only
        // for not being empty, cannot vary from one call to the next.
        EXPECT_EQ(client->Get((std::string("/reverse?") + c.query).c_str())->body, result->body) << "stable answers";
    }
}

}  // namespace
