/*
 * Both conversions end in the four-field constructor, so a running adventure and its retry save
 * the same fields.
 */
#include "adventure/AdventureData.h"

#include "adventure/QuestAdventure.h"

namespace tabiji {

AdventureData::AdventureData(const QuestAdventure& q) : AdventureData(q, q.startTime) {}

AdventureData::AdventureData(const QuestAdventure& q, engine::DateTime time)
    : AdventureData(q.place, time, q.timeMulti, q.difficulty) {}

}  // namespace tabiji
