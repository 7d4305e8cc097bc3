// The shapes that the replies of several web services share.
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "services/namespaces.h"

namespace Assets::Script::Services::API_Service::Common {

using JsonList = std::vector<JsonValue>;

// The braces on `result` zero a plain number or flag, so a reply built from an empty body holds no
// stray values.
template <class Result, class Message = std::string, class Errors = JsonList>
struct Envelope {
  bool success = false;
  Message message;
  Result result{};
  Errors errors;
  DRAVIK_FIELDS(success, message, result, errors)
};

// The card server's envelope.
template <class Result, class List = JsonList>
struct CodedEnvelope {
  // Part of the body, and apart from the HTTP status by which HttpServices picks the callback. A
  // reply with `success` false can therefore still arrive as a finished success.
  int code = 0;
  bool success = false;
  std::string message;
  Result result{};
  List errors, actions;
  DRAVIK_FIELDS(code, success, message, result, errors, actions)
};

struct PageLink {
  std::string url, label;
  bool active = false;
  DRAVIK_FIELDS(url, label, active)
};

// NextUrl sets the type of next_page_url alone: the public character list reads it as text, and
// the user's list keeps raw JSON.
template <class Row, class NextUrl = JsonValue>
struct Page {
  int current_page = 0;
  std::vector<Row> data;
  std::string first_page_url;
  int from = 0, last_page = 0;
  std::string last_page_url;
  std::vector<PageLink> links;
  NextUrl next_page_url;
  std::string path;
  int per_page = 0;
  JsonValue prev_page_url;
  int to = 0, total = 0;
  DRAVIK_FIELDS(current_page, data, first_page_url, from, last_page, last_page_url, links, next_page_url, path,
                per_page, prev_page_url, to, total)
};

}  // namespace Assets::Script::Services::API_Service::Common
