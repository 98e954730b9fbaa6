// The NMEA feed behind location updates, built as a module of its own: Qt Positioning is loaded
// only when a listener first asks an nmea or socket source for positions.
#include <QGeoPositionInfoSource>
#include <QPointer>
#include <QVariantMap>

#include "motor/location/positioning/position_feed.h"

namespace {

using motor::location::Update;
using motor::location::detail::FeedUpdate;

// Gives each failure a fixed wording for Update::error. The default branch also takes
// UnknownSourceError and whatever values Qt may add, so the text is never empty.
std::string describe(QGeoPositionInfoSource::Error error) {
    switch (error) {
        case QGeoPositionInfoSource::AccessError: return "access to the position was refused";
        case QGeoPositionInfoSource::ClosedError: return "the position source closed";
        case QGeoPositionInfoSource::UpdateTimeoutError: return "no position in time";
        case QGeoPositionInfoSource::NoError: return "no error";
        default: return "the position source failed";
    }
}

// The result carries either a position or an error text, never both. Accuracy is copied only if
// the source supplied the attribute; otherwise it keeps the -1 that marks it unknown.
Update updateFrom(const QGeoPositionInfo& info) {
    Update u;
    if (info.isValid() && info.coordinate().isValid()) {
        u.hasPosition = true;
        u.latitude = info.coordinate().latitude();
        u.longitude = info.coordinate().longitude();
        if (info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy))
            u.accuracy = info.attribute(QGeoPositionInfo::HorizontalAccuracy);
    } else {
        u.error = "no position in the update";
    }
    return u;
}

class NmeaFeed final : public motor::location::detail::PositionFeed {
public:
    NmeaFeed(QGeoPositionInfoSource* source, FeedUpdate onUpdate) : source_(source) {
        // The source is both sender and context, so the connections end with it. The lambdas hold
        // their own copy of onUpdate and never touch this.
        QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, source,
                         [onUpdate](const QGeoPositionInfo& info) { onUpdate(updateFrom(info)); });
        QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, source,
                         [onUpdate](QGeoPositionInfoSource::Error e) {
                             Update u;
                             u.error = describe(e);
                             onUpdate(u);
                         });
        // Started only after both signals are connected, so a fix or error raised at once is not
        // lost.
        source->startUpdates();
    }
    // Updates are cut off before the source is deleted, so nothing emitted during its destruction
    // reaches onUpdate.
    ~NmeaFeed() override {
        stop();
        delete source_;
    }
    NmeaFeed(const NmeaFeed&) = delete;
    NmeaFeed& operator=(const NmeaFeed&) = delete;

    // May be called repeatedly: the destructor calls it again after an explicit stop. The wildcard
    // disconnect drops both lambdas, which is what keeps later signals from being delivered.
    void stop() override {
        if (!source_) return;
        source_->stopUpdates();
        QObject::disconnect(source_, nullptr, nullptr, nullptr);
    }

private:
    // Becomes null if the source is destroyed elsewhere, which turns stop() and the delete into
    // no-ops.
    QPointer<QGeoPositionInfoSource> source_;
};

}  // namespace

// C linkage keeps the name unmangled so that it matches kOpenPositionFeedSymbol. Nothing here
// keeps the returned feed; deleting it through PositionFeed stops it and frees the source.
extern "C" Q_DECL_EXPORT motor::location::detail::PositionFeed* motor_open_position_feed(const std::string& source,
                                                                                         FeedUpdate onUpdate) {
    QVariantMap parameters{{QStringLiteral("nmea.source"), QString::fromStdString(source)}};
    QGeoPositionInfoSource* qtSource = QGeoPositionInfoSource::createSource(QStringLiteral("nmea"), parameters, nullptr);
    if (!qtSource) return nullptr;
    return new NmeaFeed(qtSource, std::move(onUpdate));
}
