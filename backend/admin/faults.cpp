/*
 * Keeps the faults set per route and hands them out to requests, counting down those with a
 * limited number of uses. One mutex guards both the map and the shutdown flag, as handlers may
 * set, take and list faults at the same time. Delayed replies sleep on a condition variable tied
 * to that mutex, so a shutdown can wake them early.
 */
#include "backend/admin/faults.h"

#include <chrono>

namespace obrix::backend::admin {

std::optional<FaultKind> parseFaultKind(std::string_view name) {
    if (name == "not-json") return FaultKind::NotJson;
    if (name == "http-500") return FaultKind::Http500;
    if (name == "delay") return FaultKind::Delay;
    if (name == "drop") return FaultKind::Drop;
    if (name == "reply") return FaultKind::Reply;
    if (name == "short-body") return FaultKind::ShortBody;
    return std::nullopt;
}

std::string faultKindName(FaultKind kind) {
    switch (kind) {
        case FaultKind::NotJson: return "not-json";
        case FaultKind::Http500: return "http-500";
        case FaultKind::Delay: return "delay";
        case FaultKind::Drop: return "drop";
        case FaultKind::Reply: return "reply";
        case FaultKind::ShortBody: return "short-body";
    }
    return "unknown";
}

void FaultTable::set(const std::string& route, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[route] = fault;
}

void FaultTable::clear(const std::string& route) {
    std::lock_guard lock(mutex_);
    faults_.erase(route);
}

void FaultTable::clearAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> FaultTable::take(const std::string& route) {
    std::lock_guard lock(mutex_);
    auto it = faults_.find(route);
    // A route's own fault wins; "*" is tried when there is none, and its count is then shared by
    // the routes that fall back to it.
    if (it == faults_.end()) it = faults_.find("*");
    if (it == faults_.end()) return std::nullopt;
    // Copied before the count changes, since the entry may be erased next. With remaining 1 the
    // count reaches 0, the entry goes, and this request still gets the fault. A value of -1 is not
    // counted down.
    Fault fault = it->second;
    if (it->second.remaining > 0 && --it->second.remaining == 0) faults_.erase(it);
    return fault;
}

nlohmann::json FaultTable::toJson() const {
    std::lock_guard lock(mutex_);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [route, fault] : faults_) {
        nlohmann::json item = {{"route", route}, {"kind", faultKindName(fault.kind)}, {"times", fault.remaining}};
        if (fault.kind == FaultKind::Delay) item["ms"] = fault.delayMs;
        list.push_back(std::move(item));
    }
    return list;
}

void FaultTable::wait(int milliseconds) {
    std::unique_lock lock(mutex_);
    // The mutex is released while sleeping, so other requests can use the table meanwhile.
    wake_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return shuttingDown_; });
}

void FaultTable::shutdown() {
    {
        // Set under the mutex so that a waiter cannot test the flag, miss the change and then
        // sleep through the notification.
        std::lock_guard lock(mutex_);
        shuttingDown_ = true;
    }
    wake_.notify_all();
}

}  // namespace obrix::backend::admin
