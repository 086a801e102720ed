/*
 * Plain value records form a tree of categories, sub-categories and sport filters, whose top list
 * the routine connector replaces as a whole from a categories answer; numbers start at 0 and lists
 * start empty.
 */
#pragma once
#include <string>
#include <vector>

struct SportFilter {
    int SportId = 0;
    int Order = 0;
    std::string Description;
    std::string Image;
    std::string GroupName;
};

struct RoutineSubCategory {
    int Id = 0;
    std::string Description;
    std::string GroupName;
    std::string ImageName;
    int IconSportId = 0;
    int Order = 0;
    std::vector<SportFilter> SportFilters;
};

struct RoutineCategory {
    int Id = 0;
    std::string Name;
    std::vector<RoutineSubCategory> SubCategories;
};

// The routine categories with their sub-categories and sport filters (one shared instance).
struct RoutineCategoriesData {
    std::vector<RoutineCategory> Categories;
};
