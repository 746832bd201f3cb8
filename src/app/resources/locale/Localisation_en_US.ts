<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localisation</name>
    <message id="signing_in">
        <source>Signing in…</source>
        <translation>Signing in…</translation>
    </message>
    <message id="loading">
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message id="login_email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="login_password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="sign_in">
        <source>SIGN IN</source>
        <translation>SIGN IN</translation>
    </message>
    <message id="auto_sign_in">
        <source>Sign in automatically</source>
        <translation>Sign in automatically</translation>
    </message>
    <message id="demo_account">
        <source>Try the demo account</source>
        <translation>Try the demo account</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="app_version">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="check_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Please check your internet connection.</translation>
    </message>
    <message id="application_can_not_detect_connection">
        <source>The application cannot detect an internet connection.</source>
        <translation>The application cannot detect an internet connection.</translation>
    </message>
    <message id="error_loading_data">
        <source>Error loading data.</source>
        <translation>Error loading data.</translation>
    </message>
    <message id="error_loading_data_try_again">
        <source>Error loading data. Please try again.</source>
        <translation>Error loading data. Please try again.</translation>
    </message>
    <message id="location_summary">
        <source>Location Summary</source>
        <translation>Location Summary</translation>
    </message>
    <message id="summary">
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message id="pending_invoices">
        <source>Pending invoices</source>
        <translation>Pending invoices</translation>
    </message>
    <message id="no_pending_invoices">
        <source>No pending invoices.</source>
        <translation>No pending invoices.</translation>
    </message>
    <message id="pending_invoices_not_loaded">
        <source>Could not load the pending invoices.</source>
        <translation>Could not load the pending invoices.</translation>
    </message>
    <message id="without_tags">
        <source>Without tags</source>
        <translation>Without tags</translation>
    </message>
    <message id="projections">
        <source>Projection</source>
        <translation>Projection</translation>
    </message>
    <message id="on_date">
        <source>On date</source>
        <translation>On date</translation>
    </message>
    <message id="mtd">
        <source>MTD</source>
        <translation>MTD</translation>
    </message>
    <message id="ytd">
        <source>YTD</source>
        <translation>YTD</translation>
    </message>
    <message id="last_year">
        <source>Last year</source>
        <translation>Last year</translation>
    </message>
    <message id="percent_change">
        <source>% Change</source>
        <translation>% Change</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="thousands">
        <source>Thousands</source>
        <translation>Thousands</translation>
    </message>
    <message id="chart_max">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="chart_min">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="chart_avg">
        <source>Avg</source>
        <translation>Avg</translation>
    </message>
    <message id="pool_margin">
        <source>Pool Margin</source>
        <translation>Pool Margin</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message id="store_kpi_title">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="fuel_kpi_title">
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message id="profit_projection_title">
        <source>Profit projection</source>
        <translation>Profit projection</translation>
    </message>
    <message id="gpm">
        <source>GPM</source>
        <translation>GPM</translation>
    </message>
    <message id="inventory">
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message id="inventory_over_short">
        <source>Inventory over/short</source>
        <translation>Inventory over/short</translation>
    </message>
    <message id="store">
        <source>Store</source>
        <translation>Store</translation>
    </message>
    <message id="fuel">
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message id="vip">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="allowance">
        <source>Allowance</source>
        <translation>Allowance</translation>
    </message>
    <message id="total_profit">
        <source>Total profit</source>
        <translation>Total profit</translation>
    </message>
    <message id="fuel_volume">
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message id="profit">
        <source>Profit</source>
        <translation>Profit</translation>
    </message>
    <message id="merchandise_invoices">
        <source>Merchandise Invoices</source>
        <translation>Merchandise Invoices</translation>
    </message>
    <message id="fuel_invoices">
        <source>Fuel Invoices</source>
        <translation>Fuel Invoices</translation>
    </message>
    <message id="receive_purchases">
        <source>Receive Purchases</source>
        <translation>Receive Purchases</translation>
    </message>
    <message id="expense_invoices">
        <source>Expense Invoices</source>
        <translation>Expense Invoices</translation>
    </message>
    <message id="lottery_invoices">
        <source>Lottery Invoices</source>
        <translation>Lottery Invoices</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message id="price_report">
        <source>Price Report</source>
        <translation>Price Report</translation>
    </message>
    <message id="store_sales_history">
        <source>Store Sales History</source>
        <translation>Store Sales History</translation>
    </message>
    <message id="gpm_progress">
        <source>Gross Profit Margin</source>
        <translation>Gross Profit Margin</translation>
    </message>
    <message id="pool_margin_progress">
        <source>Pool Margin</source>
        <translation>Pool Margin</translation>
    </message>
    <message id="fuel_sales_history">
        <source>Fuel Sales History</source>
        <translation>Fuel Sales History</translation>
    </message>
    <message id="fuel_profit_progress">
        <source>Fuel Profit</source>
        <translation>Fuel Profit</translation>
    </message>
    <message id="vip_report">
        <source>VIP Report</source>
        <translation>VIP Report</translation>
    </message>
    <message id="inventory_adjustment_history">
        <source>Inventory Adjustment History</source>
        <translation>Inventory Adjustment History</translation>
    </message>
    <message id="store_profit_by_category">
        <source>Store Profit by Category</source>
        <translation>Store Profit by Category</translation>
    </message>
    <message id="inventory_level_by_category">
        <source>Inventory Level by Category</source>
        <translation>Inventory Level by Category</translation>
    </message>
    <message id="item_sales_by_tags">
        <source>Item Sales by Tags</source>
        <translation>Item Sales by Tags</translation>
    </message>
    <message id="price_history">
        <source>Price History</source>
        <translation>Price History</translation>
    </message>
    <message id="shift_n">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="last_30_days">
        <source>Last 30 Days</source>
        <translation>Last 30 Days</translation>
    </message>
    <message id="last_month">
        <source>Last Month</source>
        <translation>Last Month</translation>
    </message>
    <message id="mtd_last_year">
        <source>MTD, Last Year</source>
        <translation>MTD, Last Year</translation>
    </message>
    <message id="last_30_days_last_year">
        <source>Last 30 Days, Last Year</source>
        <translation>Last 30 Days, Last Year</translation>
    </message>
    <message id="last_month_last_year">
        <source>Last Month, Last Year</source>
        <translation>Last Month, Last Year</translation>
    </message>
    <message id="ytd_last_year">
        <source>YTD, Last Year</source>
        <translation>YTD, Last Year</translation>
    </message>
    <message id="vip_loads">
        <source>Loads</source>
        <translation>Loads</translation>
    </message>
    <message id="vip_gallons">
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message id="vip_amount">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="vip_allowance">
        <source>Allowance</source>
        <translation>Allowance</translation>
    </message>
    <message id="adjustment_counted">
        <source>Counted</source>
        <translation>Counted</translation>
    </message>
    <message id="adjustment_book">
        <source>Book</source>
        <translation>Book</translation>
    </message>
    <message id="adjustment_over_short">
        <source>Over / Short</source>
        <translation>Over / Short</translation>
    </message>
    <message id="profit_pie">
        <source>Profit</source>
        <translation>Profit</translation>
    </message>
    <message id="loss_pie">
        <source>Loss</source>
        <translation>Loss</translation>
    </message>
    <message id="no_report_data">
        <source>No data for this report</source>
        <translation>No data for this report</translation>
    </message>
    <message id="last_7_days">
        <source>Last 7 Days</source>
        <translation>Last 7 Days</translation>
    </message>
    <message id="last_90_days">
        <source>Last 90 Days</source>
        <translation>Last 90 Days</translation>
    </message>
    <message id="all_days">
        <source>All Days</source>
        <translation>All Days</translation>
    </message>
    <message id="by_month">
        <source>By Month</source>
        <translation>By Month</translation>
    </message>
    <message id="gallons_unit">
        <source>gal</source>
        <translation>gal</translation>
    </message>
    <message id="retail_price">
        <source>Retail</source>
        <translation>Retail</translation>
    </message>
    <message id="cost_price">
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message id="competitors">
        <source>Competitors</source>
        <translation>Competitors</translation>
    </message>
    <message id="price_change">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="fuel_grade">
        <source>Grade</source>
        <translation>Grade</translation>
    </message>
    <message id="updated_at">
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message id="price_book">
        <source>Price Book</source>
        <translation>Price Book</translation>
    </message>
    <message id="pricebook_items">
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message id="pricebook_item">
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message id="pricebook_search_prompt">
        <source>Search by name or code</source>
        <translation>Search by name or code</translation>
    </message>
    <message id="pricebook_no_items">
        <source>No items found.</source>
        <translation>No items found.</translation>
    </message>
    <message id="pricebook_nothing_to_show">
        <source>Nothing to show yet.</source>
        <translation>Nothing to show yet.</translation>
    </message>
    <message id="search_failed">
        <source>Could not search the price book. The item may exist.</source>
        <translation>Could not search the price book. The item may exist.</translation>
    </message>
    <message id="error_save_item">
        <source>Could not save the item.</source>
        <translation>Could not save the item.</translation>
    </message>
    <message id="item_changes_not_saved">
        <source>Not every change was taken.</source>
        <translation>Not every change was taken.</translation>
    </message>
    <message id="code_check_failed">
        <source>Could not check the code.</source>
        <translation>Could not check the code.</translation>
    </message>
    <message id="incorrect_min_max_retail">
        <source>The maximum retail is below the minimum retail.</source>
        <translation>The maximum retail is below the minimum retail.</translation>
    </message>
    <message id="current_retail_validation_error">
        <source>The current retail should be between %1 and %2.</source>
        <translation>The current retail should be between %1 and %2.</translation>
    </message>
    <message id="recommended_retail_validation_error">
        <source>The recommended retail should be between %1 and %2.</source>
        <translation>The recommended retail should be between %1 and %2.</translation>
    </message>
    <message id="upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="ean13">
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message id="ean8">
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message id="item_name">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="item_crname">
        <source>Register description</source>
        <translation>Register description</translation>
    </message>
    <message id="item_plu">
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message id="item_current_retail">
        <source>Current retail</source>
        <translation>Current retail</translation>
    </message>
    <message id="item_min_retail">
        <source>Min retail</source>
        <translation>Min retail</translation>
    </message>
    <message id="item_max_retail">
        <source>Max retail</source>
        <translation>Max retail</translation>
    </message>
    <message id="item_recommended_retail">
        <source>Recommended retail</source>
        <translation>Recommended retail</translation>
    </message>
    <message id="item_department">
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message id="item_category">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="item_none_chosen">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="item_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="item_count">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="item_shelf_tags">
        <source>Shelf tag</source>
        <translation>Shelf tag</translation>
    </message>
    <message id="item_new">
        <source>New item</source>
        <translation>New item</translation>
    </message>
    <message id="camera_access_denied">
        <source>Camera access is off. Tap to close.</source>
        <translation>Camera access is off. Tap to close.</translation>
    </message>
    <message id="journal_no_results">
        <source>No Results Found.</source>
        <translation>No Results Found.</translation>
    </message>
    <message id="journal_no_results_detail">
        <source>This may indicate no events for the filters applied, or Krevlin solution was not enabled during selected period.</source>
        <translation>This may indicate no events for the filters applied, or Krevlin solution was not enabled during selected period.</translation>
    </message>
    <message id="journal_not_loaded">
        <source>Could not load the journal. Pull down to try again.</source>
        <translation>Could not load the journal. Pull down to try again.</translation>
    </message>
    <message id="journal_today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="journal_yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="journal_last_7_days">
        <source>Last 7 Days</source>
        <translation>Last 7 Days</translation>
    </message>
    <message id="journal_mtd">
        <source>MTD</source>
        <translation>MTD</translation>
    </message>
    <message id="journal_filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="journal_all_events">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="journal_voids_cancels">
        <source>Voids / Cancels</source>
        <translation>Voids / Cancels</translation>
    </message>
    <message id="journal_refunds">
        <source>Refunds</source>
        <translation>Refunds</translation>
    </message>
    <message id="journal_no_sale">
        <source>No Sale</source>
        <translation>No Sale</translation>
    </message>
    <message id="journal_discounts">
        <source>Discounts</source>
        <translation>Discounts</translation>
    </message>
    <message id="journal_direct_dep_sales">
        <source>Direct Dept. Sales</source>
        <translation>Direct Dept. Sales</translation>
    </message>
    <message id="journal_age_restrictions">
        <source>Age Restrictions</source>
        <translation>Age Restrictions</translation>
    </message>
    <message id="journal_cash_control">
        <source>Cash Control</source>
        <translation>Cash Control</translation>
    </message>
    <message id="journal_payments_control">
        <source>Payments Control</source>
        <translation>Payments Control</translation>
    </message>
    <message id="journal_fda">
        <source>Food Stamps</source>
        <translation>Food Stamps</translation>
    </message>
    <message id="journal_no_event">
        <source>No Event</source>
        <translation>No Event</translation>
    </message>
    <message id="journal_filter_title">
        <source>Journal Filter</source>
        <translation>Journal Filter</translation>
    </message>
    <message id="journal_period">
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message id="journal_from">
        <source>From</source>
        <translation>From</translation>
    </message>
    <message id="journal_to">
        <source>To</source>
        <translation>To</translation>
    </message>
    <message id="journal_events">
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message id="journal_pos_code">
        <source>POS Code</source>
        <translation>POS Code</translation>
    </message>
    <message id="journal_amount">
        <source>Sale Amount</source>
        <translation>Sale Amount</translation>
    </message>
    <message id="journal_min">
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message id="journal_max">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="journal_department">
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message id="journal_employee">
        <source>Employee</source>
        <translation>Employee</translation>
    </message>
    <message id="journal_reset">
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message id="journal_apply">
        <source>APPLY</source>
        <translation>APPLY</translation>
    </message>
    <message id="journal_search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="krv_promo_title">
        <source>Loss prevention</source>
        <translation>Loss prevention</translation>
    </message>
    <message id="krv_promo_text">
        <source>Watch every sale with its video: the POS journal is part of the Krevlin product, which this account does not use yet.</source>
        <translation>Watch every sale with its video: the POS journal is part of the Krevlin product, which this account does not use yet.</translation>
    </message>
    <message id="week_n">
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message id="fuel_invoices_list">
        <source>Fuel Invoices</source>
        <translation>Fuel Invoices</translation>
    </message>
    <message id="bols_list">
        <source>Bills of Lading</source>
        <translation>Bills of Lading</translation>
    </message>
    <message id="credit_card_statements">
        <source>Credit Card Statements</source>
        <translation>Credit Card Statements</translation>
    </message>
    <message id="bol_n">
        <source>BOL #</source>
        <translation>BOL #</translation>
    </message>
    <message id="inv_n">
        <source>Inv #</source>
        <translation>Inv #</translation>
    </message>
    <message id="batch_n">
        <source>Batch #</source>
        <translation>Batch #</translation>
    </message>
    <message id="due">
        <source>Due</source>
        <translation>Due</translation>
    </message>
    <message id="loading_data">
        <source>Loading data…</source>
        <translation>Loading data…</translation>
    </message>
    <message id="image_deleted">
        <source>Page deleted</source>
        <translation>Page deleted</translation>
    </message>
    <message id="image_delete_fault">
        <source>The page could not be deleted</source>
        <translation>The page could not be deleted</translation>
    </message>
    <message id="fd_bol">
        <source>BOL</source>
        <translation>BOL</translation>
    </message>
    <message id="fd_order">
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message id="fd_invoice">
        <source>Invoice</source>
        <translation>Invoice</translation>
    </message>
    <message id="fd_city">
        <source>City</source>
        <translation>City</translation>
    </message>
    <message id="fd_terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="fd_vendor">
        <source>Vendor</source>
        <translation>Vendor</translation>
    </message>
    <message id="fd_bill_to">
        <source>Bill to</source>
        <translation>Bill to</translation>
    </message>
    <message id="fd_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="fd_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="fd_balance_due">
        <source>Balance due</source>
        <translation>Balance due</translation>
    </message>
    <message id="fd_ar_date">
        <source>A/R date</source>
        <translation>A/R date</translation>
    </message>
    <message id="fd_batch">
        <source>Batch</source>
        <translation>Batch</translation>
    </message>
    <message id="fd_state">
        <source>State</source>
        <translation>State</translation>
    </message>
    <message id="fd_gross">
        <source>Gross</source>
        <translation>Gross</translation>
    </message>
    <message id="fd_fee">
        <source>Fee</source>
        <translation>Fee</translation>
    </message>
    <message id="fd_net">
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="accepted">
        <source>Accepted</source>
        <translation>Accepted</translation>
    </message>
    <message id="shifts_list">
        <source>Shifts</source>
        <translation>Shifts</translation>
    </message>
    <message id="shift_was_not_accepted">
        <source>Shift was not accepted</source>
        <translation>Shift was not accepted</translation>
    </message>
    <message id="total_fuel">
        <source>Total Fuel</source>
        <translation>Total Fuel</translation>
    </message>
    <message id="net_dpt_sales">
        <source>Net Department Sales</source>
        <translation>Net Department Sales</translation>
    </message>
    <message id="lottery_net_sales">
        <source>Lottery Net Sales</source>
        <translation>Lottery Net Sales</translation>
    </message>
    <message id="total_sales">
        <source>Total Sales</source>
        <translation>Total Sales</translation>
    </message>
    <message id="total_other_revenue">
        <source>Total Other Revenue</source>
        <translation>Total Other Revenue</translation>
    </message>
    <message id="car_wash">
        <source>Car Wash</source>
        <translation>Car Wash</translation>
    </message>
    <message id="cash_register_shifts">
        <source>Cash Register Shifts</source>
        <translation>Cash Register Shifts</translation>
    </message>
    <message id="shift_start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="shift_end">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="shift_number">
        <source>Shift #</source>
        <translation>Shift #</translation>
    </message>
    <message id="no_shifts">
        <source>No shifts</source>
        <translation>No shifts</translation>
    </message>
    <message id="shift_report">
        <source>Shift Report</source>
        <translation>Shift Report</translation>
    </message>
    <message id="fuel_products">
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message id="column_price">
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message id="column_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="column_sales">
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message id="column_count">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="column_amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="column_gpm">
        <source>GPM</source>
        <translation>GPM</translation>
    </message>
    <message id="column_profit">
        <source>Profit</source>
        <translation>Profit</translation>
    </message>
    <message id="sales_summary">
        <source>Sales Summary</source>
        <translation>Sales Summary</translation>
    </message>
    <message id="credit_sales">
        <source>Credit Sales</source>
        <translation>Credit Sales</translation>
    </message>
    <message id="other_sales">
        <source>Other Sales</source>
        <translation>Other Sales</translation>
    </message>
    <message id="miscellaneous_summary">
        <source>Miscellaneous</source>
        <translation>Miscellaneous</translation>
    </message>
    <message id="department_sales">
        <source>Department Sales</source>
        <translation>Department Sales</translation>
    </message>
    <message id="shift_accept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="shift_reject">
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message id="shift_undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="shift_number_caption">
        <source>Shift Number</source>
        <translation>Shift Number</translation>
    </message>
    <message id="shift_date_caption">
        <source>Shift Date</source>
        <translation>Shift Date</translation>
    </message>
    <message id="reject_comment_caption">
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message id="transactions">
        <source>Transactions</source>
        <translation>Transactions</translation>
    </message>
    <message id="inventory_sh">
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message id="purch">
        <source>Purch</source>
        <translation>Purch</translation>
    </message>
    <message id="no_data">
        <source>No data</source>
        <translation>No data</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>Updating…</translation>
    </message>
    <message id="locations_title">
        <source>Locations</source>
        <translation>Locations</translation>
    </message>
    <message id="search_locations">
        <source>Search locations</source>
        <translation>Search locations</translation>
    </message>
    <message id="totals">
        <source>Totals</source>
        <translation>Totals</translation>
    </message>
    <message id="location_info">
        <source>Location Info</source>
        <translation>Location Info</translation>
    </message>
    <message id="link_contact">
        <source>Link a contact</source>
        <translation>Link a contact</translation>
    </message>
    <message id="link_contact_message">
        <source>Keep people you call about this location at hand</source>
        <translation>Keep people you call about this location at hand</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="fuel_inventory">
        <source>Fuel Inventory</source>
        <translation>Fuel Inventory</translation>
    </message>
    <message id="max">
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message id="inventory_column">
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message id="delivery_column">
        <source>Delivery</source>
        <translation>Delivery</translation>
    </message>
    <message id="fuel_orders_strip">
        <source>Gasoline orders</source>
        <translation>Gasoline orders</translation>
    </message>
    <message id="reload_before_saving">
        <source>These figures belong to another location or date. Reload before saving.</source>
        <translation>These figures belong to another location or date. Reload before saving.</translation>
    </message>
    <message id="save_error_occurred">
        <source>An error occurred while saving.</source>
        <translation>An error occurred while saving.</translation>
    </message>
    <message id="inventory_date">
        <source>Inventory:</source>
        <translation>Inventory:</translation>
    </message>
    <message id="run_out_date">
        <source>Runs out:</source>
        <translation>Runs out:</translation>
    </message>
    <message id="volume_heading">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="inches_heading">
        <source>Inches</source>
        <translation>Inches</translation>
    </message>
    <message id="numerator_heading">
        <source>Num.</source>
        <translation>Num.</translation>
    </message>
    <message id="denominator_heading">
        <source>Den.</source>
        <translation>Den.</translation>
    </message>
    <message id="save_readings">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="recent_loads">
        <source>Recent Loads</source>
        <translation>Recent Loads</translation>
    </message>
    <message id="no_recent_loads">
        <source>No recent loads</source>
        <translation>No recent loads</translation>
    </message>
    <message id="invoice_n">
        <source>Invoice #</source>
        <translation>Invoice #</translation>
    </message>
    <message id="new_invoice">
        <source>New Invoice</source>
        <translation>New Invoice</translation>
    </message>
    <message id="select_MOP">
        <source>Select Method of Payment</source>
        <translation>Select Method of Payment</translation>
    </message>
    <message id="document_saved_successfully">
        <source>The document was saved.</source>
        <translation>The document was saved.</translation>
    </message>
    <message id="document_not_loaded">
        <source>The document is not loaded. Refresh before saving.</source>
        <translation>The document is not loaded. Refresh before saving.</translation>
    </message>
    <message id="all_fields_required">
        <source>All fields are required. Please, fill all fields and attach at least one image.</source>
        <translation>All fields are required. Please, fill all fields and attach at least one image.</translation>
    </message>
    <message id="doc_vendor">
        <source>Vendor</source>
        <translation>Vendor</translation>
    </message>
    <message id="doc_document_number">
        <source>Document Number</source>
        <translation>Document Number</translation>
    </message>
    <message id="doc_expense_category">
        <source>Expense Category</source>
        <translation>Expense Category</translation>
    </message>
    <message id="doc_total_cost">
        <source>Total Cost</source>
        <translation>Total Cost</translation>
    </message>
    <message id="doc_method_of_payment">
        <source>Method of Payment</source>
        <translation>Method of Payment</translation>
    </message>
    <message id="doc_check_number">
        <source>Check Number</source>
        <translation>Check Number</translation>
    </message>
    <message id="doc_comments">
        <source>Comments</source>
        <translation>Comments</translation>
    </message>
    <message id="doc_comment_prompt">
        <source>Write a comment</source>
        <translation>Write a comment</translation>
    </message>
    <message id="doc_send">
        <source>SEND</source>
        <translation>SEND</translation>
    </message>
    <message id="doc_save">
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message id="list">
        <source>List</source>
        <translation>List</translation>
    </message>
    <message id="order_date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="confirmation_number">
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message id="order_status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="fo_date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="fo_shift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="fo_status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="fo_confirmation">
        <source>Confirmation no.</source>
        <translation>Confirmation no.</translation>
    </message>
    <message id="fo_products">
        <source>Products</source>
        <translation>Products</translation>
    </message>
    <message id="fo_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="daily_entry">
        <source>Daily entry</source>
        <translation>Daily entry</translation>
    </message>
    <message id="fuel_sales">
        <source>Fuel sales</source>
        <translation>Fuel sales</translation>
    </message>
    <message id="store_sales">
        <source>Store sales</source>
        <translation>Store sales</translation>
    </message>
    <message id="fuel_sales_data_entry">
        <source>Fuel Sales Entry</source>
        <translation>Fuel Sales Entry</translation>
    </message>
    <message id="store_sales_data_entry">
        <source>Store Sales</source>
        <translation>Store Sales</translation>
    </message>
    <message id="invalid_number">
        <source>Enter a number.</source>
        <translation>Enter a number.</translation>
    </message>
    <message id="de_date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="de_shift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="de_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="de_retail">
        <source>Retail</source>
        <translation>Retail</translation>
    </message>
    <message id="de_amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="de_ss_volume">
        <source>SS volume</source>
        <translation>SS volume</translation>
    </message>
    <message id="de_ss_amount">
        <source>SS amount</source>
        <translation>SS amount</translation>
    </message>
    <message id="de_adjustment">
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message id="de_save">
        <source>SAVE</source>
        <translation>SAVE</translation>
    </message>
    <message id="ss_grocery_non_tax">
        <source>Grocery, non-taxable</source>
        <translation>Grocery, non-taxable</translation>
    </message>
    <message id="ss_grocery_tax">
        <source>Grocery, taxable</source>
        <translation>Grocery, taxable</translation>
    </message>
    <message id="ss_total_store">
        <source>Store total</source>
        <translation>Store total</translation>
    </message>
    <message id="ss_taxes">
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message id="ss_total_sales">
        <source>Total sales</source>
        <translation>Total sales</translation>
    </message>
    <message id="ss_sales">
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message id="ss_refunds">
        <source>Refunds</source>
        <translation>Refunds</translation>
    </message>
    <message id="ss_net_sales">
        <source>Net sales</source>
        <translation>Net sales</translation>
    </message>
    <message id="drawer_try_it">
        <source>Try it</source>
        <translation>Try it</translation>
    </message>
    <message id="drawer_scan_barcode">
        <source>Scan Barcode</source>
        <translation>Scan Barcode</translation>
    </message>
    <message id="drawer_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Shelf Tags</translation>
    </message>
    <message id="drawer_inventory_count">
        <source>Inventory Count</source>
        <translation>Inventory Count</translation>
    </message>
    <message id="drawer_documents">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="drawer_loss_prevention">
        <source>Loss Prevention</source>
        <translation>Loss Prevention</translation>
    </message>
    <message id="drawer_live_cameras">
        <source>Live Cameras</source>
        <translation>Live Cameras</translation>
    </message>
    <message id="drawer_pos_journal">
        <source>POS Journal</source>
        <translation>POS Journal</translation>
    </message>
    <message id="drawer_ordering">
        <source>Ordering</source>
        <translation>Ordering</translation>
    </message>
    <message id="drawer_ordering_devices">
        <source>Devices and Orders</source>
        <translation>Devices and Orders</translation>
    </message>
    <message id="drawer_account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="drawer_sign_out">
        <source>Sign Out</source>
        <translation>Sign Out</translation>
    </message>
    <message id="bar_locations">
        <source>Locations</source>
        <translation>Locations</translation>
    </message>
    <message id="bar_scan">
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message id="bar_documents">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="bar_inventory_count">
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message id="bar_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Shelf Tags</translation>
    </message>
    <message id="promo_call_sales">
        <source>Call sales</source>
        <translation>Call sales</translation>
    </message>
    <message id="promo_chat_sales">
        <source>Chat with sales</source>
        <translation>Chat with sales</translation>
    </message>
    <message id="promo_learn_more">
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
    <message id="permission_request_title">
        <source>Permission Required</source>
        <translation>Permission Required</translation>
    </message>
    <message id="permission_request_text">
        <source>Your role does not allow this. Send a request to the person who manages roles in your account:</source>
        <translation>Your role does not allow this. Send a request to the person who manages roles in your account:</translation>
    </message>
    <message id="permission_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="permission_send_request">
        <source>Send Request</source>
        <translation>Send Request</translation>
    </message>
    <message id="permissions_note_title">
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message id="permissions_note_text">
        <source>What you see here follows the rights of your role. Ask your account's administrator for more.</source>
        <translation>What you see here follows the rights of your role. Ask your account's administrator for more.</translation>
    </message>
    <message id="permissions_note_dismiss">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message id="permissions_note_help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="guide_left_swipe">
        <source>Swipe from the left edge to open the menu</source>
        <translation>Swipe from the left edge to open the menu</translation>
    </message>
    <message id="guide_right_swipe">
        <source>Swipe from the right edge to go back</source>
        <translation>Swipe from the right edge to go back</translation>
    </message>
    <message id="guide_bottom_bar">
        <source>Swipe up or down on the bar to scan</source>
        <translation>Swipe up or down on the bar to scan</translation>
    </message>
    <message id="cycle_count_title">
        <source>Cycle Count Ticket</source>
        <translation>Cycle Count Ticket</translation>
    </message>
    <message id="cycle_count_upload">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="cycle_count_search_prompt">
        <source>UPC or item name</source>
        <translation>UPC or item name</translation>
    </message>
    <message id="cycle_count_empty">
        <source>Scan or search items to count them.</source>
        <translation>Scan or search items to count them.</translation>
    </message>
    <message id="cycle_count_no_location">
        <source>Choose a location first.</source>
        <translation>Choose a location first.</translation>
    </message>
    <message id="cycle_count_entry">
        <source>Entry %1 · total %2</source>
        <translation>Entry %1 · total %2</translation>
    </message>
    <message id="pick_a_count">
        <source>Pick a Count</source>
        <translation>Pick a Count</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="shelf_tags_title">
        <source>Print Shelf Tags</source>
        <translation>Print Shelf Tags</translation>
    </message>
    <message id="shelf_tags_print">
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="shelf_tags_share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="shelf_tags_scan">
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message id="shelf_tags_uppercase">
        <source>Upper-case names</source>
        <translation>Upper-case names</translation>
    </message>
    <message id="shelf_tags_use_taxes">
        <source>Prices with taxes</source>
        <translation>Prices with taxes</translation>
    </message>
    <message id="shelf_tags_basket_empty">
        <source>Scan or search items to add their tags.</source>
        <translation>Scan or search items to add their tags.</translation>
    </message>
    <message id="shelf_tags_failed">
        <source>Could not generate Shelf Tags. Try again later.</source>
        <translation>Could not generate Shelf Tags. Try again later.</translation>
    </message>
    <message id="brenlo_devices">
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message id="brenlo_current_orders">
        <source>Current orders</source>
        <translation>Current orders</translation>
    </message>
    <message id="brenlo_no_current_orders">
        <source>No current orders.</source>
        <translation>No current orders.</translation>
    </message>
    <message id="devices_not_loaded">
        <source>Could not load the devices.</source>
        <translation>Could not load the devices.</translation>
    </message>
    <message id="orders_not_loaded">
        <source>Could not load the current orders.</source>
        <translation>Could not load the current orders.</translation>
    </message>
    <message id="brenlo_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="brenlo_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="brenlo_status_unknown">
        <source>Status unknown</source>
        <translation>Status unknown</translation>
    </message>
    <message id="brenlo_pin">
        <source>PIN: %1</source>
        <translation>PIN: %1</translation>
    </message>
    <message id="brenlo_pos_type">
        <source>POS: %1</source>
        <translation>POS: %1</translation>
    </message>
    <message id="brenlo_app_version">
        <source>App %1</source>
        <translation>App %1</translation>
    </message>
    <message id="brenlo_order_number">
        <source>Order #%1</source>
        <translation>Order #%1</translation>
    </message>
    <message id="brenlo_payment_status">
        <source>Payment: %1</source>
        <translation>Payment: %1</translation>
    </message>
    <message id="brenlo_process_status">
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message id="brenlo_promo_title">
        <source>Orders from kiosks and phones</source>
        <translation>Orders from kiosks and phones</translation>
    </message>
    <message id="brenlo_promo_text">
        <source>Let customers order at a kiosk or on their phone and see every device and order here. This location has no ordering devices yet.</source>
        <translation>Let customers order at a kiosk or on their phone and see every device and order here. This location has no ordering devices yet.</translation>
    </message>
    <message id="brenlo_promo_call_to_action">
        <source>Talk to us about ordering devices.</source>
        <translation>Talk to us about ordering devices.</translation>
    </message>
    <message id="journal_event_subtotal">
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message id="journal_event_tax">
        <source>Tax</source>
        <translation>Tax</translation>
    </message>
    <message id="journal_event_fee">
        <source>Fee</source>
        <translation>Fee</translation>
    </message>
    <message id="journal_event_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="journal_event_date_time">
        <source>Date / Time</source>
        <translation>Date / Time</translation>
    </message>
    <message id="journal_event_business_date">
        <source>Business Date</source>
        <translation>Business Date</translation>
    </message>
    <message id="journal_event_cashier">
        <source>Cashier</source>
        <translation>Cashier</translation>
    </message>
    <message id="journal_event_register">
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message id="journal_event_till">
        <source>Till</source>
        <translation>Till</translation>
    </message>
    <message id="journal_event_items">
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message id="journal_event_clips">
        <source>Recorded clips</source>
        <translation>Recorded clips</translation>
    </message>
    <message id="journal_event_camera">
        <source>Camera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message id="journal_event_show_item">
        <source>Show item</source>
        <translation>Show item</translation>
    </message>
    <message id="journal_event_show_order">
        <source>Show order</source>
        <translation>Show order</translation>
    </message>
    <message id="warning_age_verification">
        <source>Age Verification</source>
        <translation>Age Verification</translation>
    </message>
    <message id="warning_discount">
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message id="warning_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="warning_no_sale">
        <source>No-Sale</source>
        <translation>No-Sale</translation>
    </message>
    <message id="warning_void">
        <source>Void</source>
        <translation>Void</translation>
    </message>
    <message id="warning_refund">
        <source>Refund</source>
        <translation>Refund</translation>
    </message>
    <message id="warning_brenlo_order">
        <source>Brenlo Order</source>
        <translation>Brenlo Order</translation>
    </message>
    <message id="BL_ORDER_NOT_FOUND_MESSAGE">
        <source>Order #%1 not found.
This may indicate orders sync issue from location to Cloud, the Order amount change on POS or the Order was created 24+ hours before this event occurred.</source>
        <translation>Order #%1 not found.
This may indicate orders sync issue from location to Cloud, the Order amount change on POS or the Order was created 24+ hours before this event occurred.</translation>
    </message>
    <message id="order_lookup_failed">
        <source>Could not look the order up. Try again.</source>
        <translation>Could not look the order up. Try again.</translation>
    </message>
    <message id="invoice_title">
        <source>Invoice</source>
        <translation>Invoice</translation>
    </message>
    <message id="invoice_new_title">
        <source>New Invoice</source>
        <translation>New Invoice</translation>
    </message>
    <message id="invoice_vendor">
        <source>Vendor</source>
        <translation>Vendor</translation>
    </message>
    <message id="invoice_number">
        <source>Invoice Number</source>
        <translation>Invoice Number</translation>
    </message>
    <message id="invoice_date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="invoice_search_prompt">
        <source>UPC or name</source>
        <translation>UPC or name</translation>
    </message>
    <message id="invoice_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="invoice_total_qty">
        <source>Cases</source>
        <translation>Cases</translation>
    </message>
    <message id="invoice_other_charges">
        <source>Other charges</source>
        <translation>Other charges</translation>
    </message>
    <message id="invoice_no_lines">
        <source>No lines yet. Scan or search an item.</source>
        <translation>No lines yet. Scan or search an item.</translation>
    </message>
    <message id="accept">
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message id="reject">
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="accept_invoice">
        <source>Accept invoice</source>
        <translation>Accept invoice</translation>
    </message>
    <message id="accept_invoice_message">
        <source>Receive this invoice into the store's inventory?</source>
        <translation>Receive this invoice into the store's inventory?</translation>
    </message>
    <message id="reject_invoice">
        <source>Reject invoice</source>
        <translation>Reject invoice</translation>
    </message>
    <message id="reject_invoice_message">
        <source>Delete this pending invoice?</source>
        <translation>Delete this pending invoice?</translation>
    </message>
    <message id="similar_invoice_found">
        <source>Similar invoice found</source>
        <translation>Similar invoice found</translation>
    </message>
    <message id="similar_invoice_found_message">
        <source>An invoice with this number, vendor and date is already pending. It was not saved.</source>
        <translation>An invoice with this number, vendor and date is already pending. It was not saved.</translation>
    </message>
    <message id="fill_all_fields_before_adding_items">
        <source>Fill in the vendor, number and date before adding items.</source>
        <translation>Fill in the vendor, number and date before adding items.</translation>
    </message>
    <message id="price_book_unavailable">
        <source>The price book is not available.</source>
        <translation>The price book is not available.</translation>
    </message>
    <message id="invoice_not_saved">
        <source>The back office did not take the invoice.</source>
        <translation>The back office did not take the invoice.</translation>
    </message>
    <message id="check_failed">
        <source>Could not check for a similar invoice. Try again.</source>
        <translation>Could not check for a similar invoice. Try again.</translation>
    </message>
    <message id="invoice_action_failed">
        <source>The back office did not take this. Try again.</source>
        <translation>The back office did not take this. Try again.</translation>
    </message>
    <message id="invoice_item_title">
        <source>Invoice Item</source>
        <translation>Invoice Item</translation>
    </message>
    <message id="invoice_item_upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="invoice_item_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="invoice_item_size">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="invoice_item_retail">
        <source>Retail</source>
        <translation>Retail</translation>
    </message>
    <message id="invoice_item_vin">
        <source>Vendor Item Number</source>
        <translation>Vendor Item Number</translation>
    </message>
    <message id="invoice_item_cases">
        <source>Cases</source>
        <translation>Cases</translation>
    </message>
    <message id="invoice_item_uic">
        <source>Units in Case</source>
        <translation>Units in Case</translation>
    </message>
    <message id="invoice_item_unit_cost">
        <source>Unit Cost</source>
        <translation>Unit Cost</translation>
    </message>
    <message id="invoice_item_case_cost">
        <source>Case Cost</source>
        <translation>Case Cost</translation>
    </message>
    <message id="invoice_item_ext_cost">
        <source>Extended Cost</source>
        <translation>Extended Cost</translation>
    </message>
    <message id="invoice_item_discount">
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message id="invoice_item_credit">
        <source>Credit line</source>
        <translation>Credit line</translation>
    </message>
    <message id="invoice_item_uic_invalid">
        <source>Enter a number above 0.</source>
        <translation>Enter a number above 0.</translation>
    </message>
    <message id="invoice_item_cost_invalid">
        <source>Enter a cost of 0 or more.</source>
        <translation>Enter a cost of 0 or more.</translation>
    </message>
    <message id="invoice_item_fix_fields">
        <source>Correct the marked fields.</source>
        <translation>Correct the marked fields.</translation>
    </message>
    <message id="krv_live_title">
        <source>Loss Prevention Cameras</source>
        <translation>Loss Prevention Cameras</translation>
    </message>
    <message id="cameras_not_loaded">
        <source>Could not load the cameras.</source>
        <translation>Could not load the cameras.</translation>
    </message>
    <message id="camera_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="camera_pick">
        <source>Pick a camera</source>
        <translation>Pick a camera</translation>
    </message>
    <message id="camera_not_playing">
        <source>This camera is not streaming. Press Restart to try anyway.</source>
        <translation>This camera is not streaming. Press Restart to try anyway.</translation>
    </message>
    <message id="clip_not_playable">
        <source>This clip cannot be played.</source>
        <translation>This clip cannot be played.</translation>
    </message>
    <message id="camera_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="camera_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="camera_streaming">
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message id="camera_not_streaming">
        <source>Not streaming</source>
        <translation>Not streaming</translation>
    </message>
    <message id="video_play">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="video_pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="video_restart">
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message id="video_open_outside">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="krv_promo_call">
        <source>Talk to sales</source>
        <translation>Talk to sales</translation>
    </message>
</context>
<context>
    <name>CustomerReceipt</name>
    <message id="CustomerReceipt.order_number">
        <source>Order #</source>
        <translation>Order #</translation>
    </message>
    <message id="CustomerReceipt.quantity">
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message id="CustomerReceipt.description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="CustomerReceipt.amount">
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message id="CustomerReceipt.subtotal">
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message id="CustomerReceipt.tax">
        <source>Tax</source>
        <translation>Tax</translation>
    </message>
    <message id="CustomerReceipt.earned_points">
        <source>Points earned</source>
        <translation>Points earned</translation>
    </message>
    <message id="CustomerReceipt.used_points">
        <source>Points used</source>
        <translation>Points used</translation>
    </message>
    <message id="CustomerReceipt.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="CustomerReceipt.payment_info">
        <source>Payment information</source>
        <translation>Payment information</translation>
    </message>
    <message id="CustomerReceipt.ref">
        <source>Ref:</source>
        <translation>Ref:</translation>
    </message>
    <message id="CustomerReceipt.card">
        <source>Card:</source>
        <translation>Card:</translation>
    </message>
    <message id="CustomerReceipt.act">
        <source>Acct: </source>
        <translation>Acct: </translation>
    </message>
    <message id="CustomerReceipt.exp">
        <source>Exp:</source>
        <translation>Exp:</translation>
    </message>
    <message id="CustomerReceipt.entry">
        <source>Entry:</source>
        <translation>Entry:</translation>
    </message>
    <message id="CustomerReceipt.trans_type">
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message id="CustomerReceipt.sale">
        <source>SALE</source>
        <translation>SALE</translation>
    </message>
    <message id="CustomerReceipt.credit_purchase">
        <source>Credit purchase:</source>
        <translation>Credit purchase:</translation>
    </message>
    <message id="CustomerReceipt.remaining_balance">
        <source>Remaining balance:</source>
        <translation>Remaining balance:</translation>
    </message>
    <message id="CustomerReceipt.exchange_uid">
        <source>Host code:</source>
        <translation>Host code:</translation>
    </message>
</context>
</TS>
