#include "motor/location/source_spec.h"

#include <QString>
#include <QUrl>
#include <charconv>

namespace motor::location::detail {
namespace {

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The whole text must be a number: "12abc" fails because parsing stops before the end. from_chars
// ignores the locale, so the decimal mark is always a point.
bool parseNumber(const std::string& text, double& out) {
    const std::string t = trim(text);
    if (t.empty()) return false;
    const char* end = t.data() + t.size();
    auto [ptr, ec] = std::from_chars(t.data(), end, out);
    return ec == std::errc() && ptr == end;
}

SourceSpec invalid(std::string why) {
    SourceSpec s;
    s.kind = SourceSpec::Kind::Invalid;
    s.problem = std::move(why);
    return s;
}

}  // namespace

SourceSpec parseSource(const std::string& raw) {
    const std::string text = trim(raw);
    SourceSpec spec;
    if (text.empty() || text == "none") return spec;

    if (text.rfind("fixed:", 0) == 0) {
        const std::string rest = text.substr(6);
        // Splits at the first comma, so "fixed:4.5, -74" gives 4.5 and -74, while "fixed:1,2,3"
        // fails because "2,3" is not a number.
        const auto comma = rest.find(',');
        if (comma == std::string::npos) return invalid("fixed needs LAT,LON");
        if (!parseNumber(rest.substr(0, comma), spec.latitude) || !parseNumber(rest.substr(comma + 1), spec.longitude))
            return invalid("fixed needs two numbers");
        if (spec.latitude < -90 || spec.latitude > 90 || spec.longitude < -180 || spec.longitude > 180)
            return invalid("fixed position out of range");
        spec.kind = SourceSpec::Kind::Fixed;
        return spec;
    }
    if (text.rfind("nmea:", 0) == 0) {
        const std::string file = trim(text.substr(5));
        if (file.empty()) return invalid("nmea needs a file");
        spec.kind = SourceSpec::Kind::Nmea;
        spec.nmeaSource = file.rfind("file://", 0) == 0
                              ? file
                              : QUrl::fromLocalFile(QString::fromStdString(file)).toString().toStdString();
        return spec;
    }
    if (text.rfind("socket://", 0) == 0) {
        const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
        // QUrl reports a missing port as -1, so this test refuses it together with port 0.
        if (!url.isValid() || url.host().isEmpty() || url.port() <= 0) return invalid("socket needs HOST:PORT");
        spec.kind = SourceSpec::Kind::Nmea;
        spec.nmeaSource = text;
        return spec;
    }
    return invalid("unknown location source");
}

}  // namespace motor::location::detail
