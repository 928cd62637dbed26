#pragma once

#include <cstdint>

/// What the shop asks for its goods. Prices are in whole G; jobs are 1 to 9 and their items 1 to 3.
namespace quorvane::shop {

/// The price of the next unit for a player who has `owned` of them.
std::int64_t hirePrice(int job, int owned);
std::int64_t itemPrice(int job, int item);
/// The price of the next level for a player who has `level`.
std::int64_t summonUpgradePrice(int level);
std::int64_t knightPrice(int level);

/// How many units a job needs before the item is for sale; 0 for anything that is not an item.
int unitsToUnlock(int item);

/// `coins` is a balance, in tenths of a G.
bool canAfford(std::int64_t coins, std::int64_t price);
std::int64_t balanceAfter(std::int64_t coins, std::int64_t price);

}  // namespace quorvane::shop
