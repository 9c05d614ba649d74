// SPDX-License-Identifier: MIT
#include "menugen/MenuPools.h"

#include <map>
#include <vector>

namespace {

const std::map<int, std::vector<uint16_t>>& MenuPools() {
    // The order within a pool matters: a food is picked by its position.
    static const std::map<int, std::vector<uint16_t>> pools = {
        {0, {76}},                                                              // bacon
        {1, {320, 321}},                                                        // bagels
        {4, {57, 59, 60, 61, 62}},                                              // beef cuts
        {5, {220, 221, 209, 190, 191, 192, 193, 194, 195, 196, 197, 198, 305}}, // beef dishes
        {6, {55, 56, 57, 59, 60, 61, 62}},                                 // beef steaks and cuts
        {7, {454}},                                                        // grapes
        {8, {323, 324, 325, 326, 327, 328, 331, 332, 334, 335, 336, 337}}, // breads
        {9, {351, 348, 352, 339}}, // rolls and breakfast pastries
        {10, {277, 278}},          // burritos
        {11, {278}},               // pork and bean burrito
        {13,                       // cakes and baked desserts
         {353, 354, 356, 357, 358, 359, 360, 361, 365, 367, 369, 370}},
        {15, {418, 419, 420}},                                          // hot oat cereals
        {17, {26, 28}},                                                 // cheeses
        {19, {88, 89, 91, 92, 94, 95, 96, 98, 99, 101, 102, 103, 105}}, // chicken pieces
        {20, {200, 201, 202, 203, 204, 205, 206, 207, 208}},            // poultry and mixed dishes
        {22, {16}},                                                     // chocolate milk
        {23, {459, 469}},                                               // mandarin or tangelo
        {24, {615, 617, 613, 614, 616}},                                // coffees
        {25, {427, 429, 431, 432, 433, 435, 438, 439, 440, 441, 442}},  // cold cereals
        {27, {31}},                                                     // low-fat cottage cheese
        {28, {402, 403, 404, 405, 406}},                                // crackers
        {30, {347, 350, 351, 348}},                                     // rolls
        {31, {371, 374, 375}},                                          // doughnut and fritters
        {32, {112, 113}},                                               // duck or game hen
        {33, {46, 47, 49, 50, 51}},                                     // eggs
        {35,                                                            // fish
         {133, 135, 137, 138, 140, 142, 143, 144, 146, 147, 148, 150,
          151, 152, 153, 154, 157, 158, 159, 160, 161, 162, 163}},
        {36, {228, 226, 210, 211, 212}},                         // seafood dishes
        {38, {121, 178}},                                        // frankfurters
        {39, {121}},                                             // chicken frankfurter
        {41, {454, 469}},                                        // grapes or tangelo
        {42, {469}},                                             // tangelo
        {44, {459, 469}},                                        // mandarin or tangelo
        {45, {469}},                                             // tangelo
        {47, {343, 320}},                                        // English muffin or bagel
        {48, {74, 75}},                                          // ham
        {49, {173, 174, 176, 177}},                              // burgers
        {50, {173}},                                             // quarter-pound cheeseburger
        {51, {174, 175, 176}},                                   // burgers
        {52, {22, 19}},                                          // ice cream
        {53, {19, 21, 22}},                                      // ice cream treats
        {55, {470, 471, 472, 473, 475, 476, 478}},               // fruit juices
        {56, {77, 78, 79}},                                      // lamb
        {57, {217}},                                             // lamb stew
        {58, {287, 288}},                                        // lasagna
        {59, {218, 115, 116, 117}},                              // liver
        {60, {169, 170, 171}},                                   // shellfish
        {61, {216, 219}},                                        // main-dish salads
        {65, {302, 283, 284}},                                   // tacos and enchiladas
        {66, {0}},                                               // milk
        {67, {0, 7, 26}},                                        // milk, yogurt or cheese
        {70, {454, 469}},                                        // grapes or tangelo
        {71, {341, 342, 343, 344, 345, 346}},                    // muffins
        {72, {417}},                                             // egg noodles
        {73, {503}},                                             // peanuts
        {76, {407, 411}},                                        // pancake or waffle
        {77, {415}},                                             // macaroni
        {81, {377, 379, 382, 386, 388}},                         // pies
        {82, {179, 181}},                                        // pizza
        {83, {408, 409, 410}},                                   // popcorn and rice cakes
        {84, {64, 65, 66, 67, 68, 69, 70, 71, 72}},              // pork cuts
        {85, {223, 224, 199, 214}},                              // pork dishes
        {86, {563, 564, 565, 566, 567, 568, 569}},               // potatoes
        {88, {42}},                                              // pudding
        {89, {49, 50}},                                          // omelets
        {90, {421, 422, 423}},                                   // rice
        {91, {285, 298, 300}},                                   // rice dishes
        {92, {216, 485, 484}},                                   // salads
        {94, {37, 281, 502, 182, 183, 184, 185, 186, 188, 189}}, // sandwiches
        {95, {37, 281, 502, 182, 183, 184, 185, 186, 189}},      // sandwiches
        {98, {168}},                                             // crayfish
        {99, {172}},                                             // shrimp
        {100, {229, 230, 231, 235, 236, 237, 238}},              // mixed main dishes
        {101, {623, 626, 627, 629, 631, 632}},                   // fruit drinks and soda
        {102, {48, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 317, 318}}, // soups
        {104, {424, 299}},                                                       // pasta
        {105, {289, 290, 299}},                                                  // pasta dishes
        {106, {390, 391}},           // strudel or turnover
        {109, {618, 619, 620, 621}}, // teas
        {110, {269, 270}},           // cooked tomatoes
        {111, {108, 109, 110, 107}}, // turkey
        {112, {556}},                // turnip greens
        {113, {80, 81, 82}},         // veal
        {114, {239, 240}},           // meat stews
        {115,                        // cooked vegetables
         {273, 276, 274, 275, 506, 507, 508, 510, 511, 512, 513, 514, 515, 516,
          520, 521, 522, 523, 524, 525, 527, 528, 529, 530, 531, 534, 535, 536,
          537, 538, 539, 540, 541, 542, 545, 548, 550, 551, 553, 556}},
        {117, {256}},  // salad greens
        {118, {557}},  // water chestnuts
        {119, {514}},  // broccoli
        {120, {519}},  // raw carrot
        {122, {86}},   // cured venison
        {123, {622}},  // carbonated water
        {125, {7}},    // plain yogurt
        {126, {5, 6}}, // frozen yogurts
    };
    return pools;
}

} // namespace

std::span<const uint16_t> GetMenuPool(int pool) {
    const auto& pools = MenuPools();
    const auto found = pools.find(pool);
    if (found == pools.end())
        return {};
    return found->second;
}
