#!/usr/bin/python3
"""Prints the cells of the first sheet of an .xls or .xlsx file as JSON, read
with Debian's xlrd (.xls) and openpyxl (.xlsx): a list of rows, each a list of
[kind, value, number format] with kind "s" text, "n" number, "d" date, "" empty."""
import datetime
import json
import sys


def iso(value):
    return value.strftime("%Y-%m-%d %H:%M:%S")


def read_xls(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    sheet = book.sheet_by_index(0)
    rows = []
    for r in range(sheet.nrows):
        row = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            fmt = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
            if cell.ctype == xlrd.XL_CELL_TEXT:
                row.append(["s", cell.value, fmt])
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                row.append(["n", cell.value, fmt])
            elif cell.ctype == xlrd.XL_CELL_DATE:
                row.append(["d", iso(xlrd.xldate_as_datetime(cell.value, book.datemode)), fmt])
            else:
                row.append(["", None, ""])
        rows.append(row)
    return {"sheet": sheet.name, "rows": rows}


def read_xlsx(path):
    import openpyxl
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    rows = []
    for cells in sheet.iter_rows():
        row = []
        for cell in cells:
            v = cell.value
            if v is None:
                row.append(["", None, ""])
            elif isinstance(v, datetime.datetime):
                row.append(["d", iso(v), cell.number_format])
            elif isinstance(v, (int, float)):
                row.append(["n", float(v), cell.number_format])
            else:
                row.append(["s", str(v), cell.number_format])
        rows.append(row)
    return {"sheet": sheet.title, "rows": rows}


path = sys.argv[1]
data = read_xlsx(path) if path.lower().endswith(".xlsx") else read_xls(path)
json.dump(data, sys.stdout, ensure_ascii=False)
