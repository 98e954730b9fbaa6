#pragma once
// Plain functions over the map views for tests and the automation driver. Maps are named by id
// (Object::setId); an empty id names the newest live map. Every function answers false or nothing
// when no live map has the id.
#include <optional>
#include <string>
#include <vector>

#include "motor/map/map_view.h"

namespace motor::map::automation {

std::vector<MapView> liveMaps();
MapView find(const std::string& id = {});

// A finger's tap where the map shows (latitude, longitude). False, with no tap, when the point is
// outside the map's rectangle or something else lies over the map there.
bool tapAt(double latitude, double longitude, const std::string& id = {});
std::optional<Region> region(const std::string& id = {});
std::optional<std::vector<Marker>> markers(const std::string& id = {});

// ---- The scripted geocoder ----------------------------------------------------------------------
// While it is on nothing goes to the geocoding service: a request takes the oldest queued answer
// (on a later turn) or, with none queued, waits until answered here. Switching it off answers the
// waiting requests with an error.
void useFakeGeocoder(bool on);
bool fakeGeocoder();
void queueGeocoderAnswer(const Address& answer);

struct GeocodingRequest {
    int id = 0;
    double latitude = 0;
    double longitude = 0;
};
// Requests waiting for an answer, oldest first.
std::vector<GeocodingRequest> pendingGeocodings();
// Delivers an answer to a waiting request (in any order: answers are applied as they arrive).
bool answerGeocoding(int requestId, const Address& answer);
// Requests to the geocoding service itself (the fake off) whose answer has not arrived.
int serviceGeocodingsInFlight();
// Every request made while the fake was on, oldest first.
std::vector<GeocodingRequest> geocoderRequests();
// Forgets queued answers and the record; waiting requests stay.
void clearGeocoderScript();

// ---- Tiles ----------------------------------------------------------------------------------------
// Drops every cached tile (fetches on their way are forgotten).
void clearTileCache();
int cachedTileCount();
// The latest tile addresses asked for, oldest first.
std::vector<std::string> requestedTiles();

}  // namespace motor::map::automation
