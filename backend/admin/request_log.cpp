/*
 * Holds the latest requests in memory, up to a fixed capacity, and renders them as JSON. A request
 * is added first, which yields its sequence number; its status and fault are filled in later
 * through that number. Secret values are masked on the way in, so what is stored and listed no
 * longer holds them. A mutex guards the entries and the counter.
 */
#include "backend/admin/request_log.h"

#include <algorithm>
#include <cctype>

namespace obrix::backend::admin {

bool isSecretField(const std::string& name) {
    std::string lower;
    lower.reserve(name.size());
    for (unsigned char c : name) lower += static_cast<char>(std::tolower(c));
    for (const char* marker : {"clave", "password", "contrasena", "contraseña", "passwd"}) {
        if (lower.find(marker) != std::string::npos) return true;
    }
    return false;
}

int64_t RequestLog::add(LoggedRequest entry) {
    // Works on the caller's by-value copy, so no lock is needed yet and the clear text does not
    // enter the deque.
    for (auto& field : entry.fields) {
        if (isSecretField(field.name)) field.value = "***";
    }
    std::lock_guard lock(mutex_);
    entry.sequence = next_++;
    int64_t sequence = entry.sequence;
    entries_.push_back(std::move(entry));
    while (entries_.size() > capacity_) entries_.pop_front();
    return sequence;
}

// Searches from the newest entry, as updates mostly concern recent requests. The pointer is good
// only while the mutex stays held, because a later add may evict the entry.
LoggedRequest* RequestLog::find(int64_t sequence) {
    auto it = std::find_if(entries_.rbegin(), entries_.rend(), [&](const LoggedRequest& e) { return e.sequence == sequence; });
    return it == entries_.rend() ? nullptr : &*it;
}

void RequestLog::setStatus(int64_t sequence, int status) {
    std::lock_guard lock(mutex_);
    // An entry already evicted or cleared is not found, and the update is dropped silently.
    if (auto* entry = find(sequence)) entry->status = status;
}

void RequestLog::setFault(int64_t sequence, const std::string& fault) {
    std::lock_guard lock(mutex_);
    if (auto* entry = find(sequence)) entry->fault = fault;
}

void RequestLog::clear() {
    std::lock_guard lock(mutex_);
    // The counter is left running, so a late setStatus for a cleared request cannot hit a newer
    // one.
    entries_.clear();
}

std::vector<LoggedRequest> RequestLog::entries() const {
    std::lock_guard lock(mutex_);
    return {entries_.begin(), entries_.end()};
}

nlohmann::json toJson(const LoggedRequest& entry) {
    nlohmann::json fields = nlohmann::json::array();
    for (const auto& field : entry.fields) {
        nlohmann::json item = {{"name", field.name}, {"value", field.value}};
        if (!field.valid) item["valid"] = false;
        fields.push_back(std::move(item));
    }
    nlohmann::json json = {
        {"sequence", entry.sequence}, {"method", entry.method}, {"path", entry.path}, {"route", entry.route},
        {"encoding", entry.encoding}, {"fields", std::move(fields)}, {"status", entry.status},
    };
    if (!entry.details.empty()) json["details"] = entry.details;
    if (!entry.fault.empty()) json["fault"] = entry.fault;
    return json;
}

nlohmann::json RequestLog::toJson() const {
    nlohmann::json list = nlohmann::json::array();
    // entries() takes the lock and returns a copy, so the JSON is built unlocked. Holding the
    // mutex here would deadlock.
    for (const auto& entry : entries()) list.push_back(admin::toJson(entry));
    return list;
}

}  // namespace obrix::backend::admin
