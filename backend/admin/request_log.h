#pragma once
// Every request the server received (admin calls aside), for tests and for a look while
// developing. Values of secret fields (passwords) are never kept: they show as "***".
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/wire/request_body.h"

namespace obrix::backend::admin {

struct LoggedRequest {
    int64_t sequence = 0;
    std::string method;
    std::string path;
    std::string route;     // QUERY route, upload endpoint, "download", "tiles" or "reverse"
    std::string encoding;  // "base64", "form" or "" when the request had no body fields
    std::vector<wire::Field> fields;
    std::map<std::string, std::string> details;  // e.g. the upload's filename and size
    std::string fault;     // the injected fault that answered it, if any
    int status = 0;        // 0 until answered (or when the connection was dropped)
};

// A field name that carries a password; its value is never logged.
bool isSecretField(const std::string& name);

class RequestLog {
public:
    explicit RequestLog(std::size_t capacity = 5000) : capacity_(capacity) {}

    // Stores the entry with secrets masked and returns its sequence number.
    int64_t add(LoggedRequest entry);
    void setStatus(int64_t sequence, int status);
    void setFault(int64_t sequence, const std::string& fault);
    void clear();
    std::vector<LoggedRequest> entries() const;
    nlohmann::json toJson() const;

private:
    LoggedRequest* find(int64_t sequence);  // with the mutex held

    mutable std::mutex mutex_;
    std::deque<LoggedRequest> entries_;
    std::size_t capacity_;
    int64_t next_ = 1;
};

nlohmann::json toJson(const LoggedRequest& entry);

}  // namespace obrix::backend::admin
