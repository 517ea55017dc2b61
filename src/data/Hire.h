#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tabiji {

class DB;
class Job;
struct HireDBRow;

// One offer at a place's hiring facility: its price, how strong the recruit's
// random attributes may be, and the jobs the recruit may have.
class Hire {
 public:
  int32_t id = 0;
  // Views the hiring table's text (see DB).
  std::string_view name;
  int32_t price = 0;
  // The highest value each of the recruit's attributes can take.
  int32_t attribute = 0;
  std::vector<const Job*> jobs;

  Hire() = default;
  Hire(const HireDBRow& row, const DB& db);
};

}  // namespace tabiji
