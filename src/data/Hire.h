#pragma once

#include <cstdint>
#include <span>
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
  // Views the list of jobs the offer was built into (the database's).
  std::span<const Job* const> jobs;

  Hire() = default;
  // Adds the offer's jobs to `kept`, which must have room for them (see AddRun).
  Hire(const HireDBRow& row, const DB& db, std::vector<const Job*>& kept);
};

}  // namespace tabiji
