#include "io/DxfRawDrawing.h"

#include <algorithm>
#include <cctype>

std::string dxfNameKey(const std::string& name)
{
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

int dxfInsertedColumns(const DxfRawInsert& insert)
{
    return insert.columnSpacing == 0.0 ? 1 : std::max(insert.columns, 1);
}

int dxfInsertedRows(const DxfRawInsert& insert)
{
    return insert.rowSpacing == 0.0 ? 1 : std::max(insert.rows, 1);
}

double dxfInsertedCells(const DxfRawInsert& insert)
{
    return static_cast<double>(dxfInsertedColumns(insert)) * dxfInsertedRows(insert);
}
