<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Localisation</name>
    <message id="signing_in">
        <source>Signing in…</source>
        <translation>Вход…</translation>
    </message>
    <message id="loading">
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message id="login_email">
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="login_password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="sign_in">
        <source>SIGN IN</source>
        <translation>ВОЙТИ</translation>
    </message>
    <message id="auto_sign_in">
        <source>Sign in automatically</source>
        <translation>Входить автоматически</translation>
    </message>
    <message id="demo_account">
        <source>Try the demo account</source>
        <translation>Попробовать демо-аккаунт</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message id="app_version">
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message id="check_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Проверьте подключение к Интернету.</translation>
    </message>
    <message id="application_can_not_detect_connection">
        <source>The application cannot detect an internet connection.</source>
        <translation>Приложение не обнаружило подключение к Интернету.</translation>
    </message>
    <message id="error_loading_data">
        <source>Error loading data.</source>
        <translation>Ошибка загрузки данных.</translation>
    </message>
    <message id="error_loading_data_try_again">
        <source>Error loading data. Please try again.</source>
        <translation>Ошибка загрузки данных. Повторите попытку.</translation>
    </message>
    <message id="location_summary">
        <source>Location Summary</source>
        <translation>Сводка по точке</translation>
    </message>
    <message id="summary">
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message id="pending_invoices">
        <source>Pending invoices</source>
        <translation>Ожидающие счета</translation>
    </message>
    <message id="no_pending_invoices">
        <source>No pending invoices.</source>
        <translation>Нет ожидающих счетов.</translation>
    </message>
    <message id="pending_invoices_not_loaded">
        <source>Could not load the pending invoices.</source>
        <translation>Не удалось загрузить ожидающие счета.</translation>
    </message>
    <message id="without_tags">
        <source>Without tags</source>
        <translation>Без тегов</translation>
    </message>
    <message id="projections">
        <source>Projection</source>
        <translation>Прогноз</translation>
    </message>
    <message id="on_date">
        <source>On date</source>
        <translation>На дату</translation>
    </message>
    <message id="mtd">
        <source>MTD</source>
        <translation>С начала месяца</translation>
    </message>
    <message id="ytd">
        <source>YTD</source>
        <translation>С начала года</translation>
    </message>
    <message id="last_year">
        <source>Last year</source>
        <translation>Прошлый год</translation>
    </message>
    <message id="percent_change">
        <source>% Change</source>
        <translation>Изменение, %</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message id="thousands">
        <source>Thousands</source>
        <translation>Тысячи</translation>
    </message>
    <message id="chart_max">
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message id="chart_min">
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message id="chart_avg">
        <source>Avg</source>
        <translation>Сред.</translation>
    </message>
    <message id="pool_margin">
        <source>Pool Margin</source>
        <translation>Совокупная маржа</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message id="store_kpi_title">
        <source>Store</source>
        <translation>Магазин</translation>
    </message>
    <message id="fuel_kpi_title">
        <source>Fuel</source>
        <translation>Топливо</translation>
    </message>
    <message id="profit_projection_title">
        <source>Profit projection</source>
        <translation>Прогноз прибыли</translation>
    </message>
    <message id="gpm">
        <source>GPM</source>
        <translation>Валовая маржа</translation>
    </message>
    <message id="inventory">
        <source>Inventory</source>
        <translation>Запасы</translation>
    </message>
    <message id="inventory_over_short">
        <source>Inventory over/short</source>
        <translation>Излишки/недостачи</translation>
    </message>
    <message id="store">
        <source>Store</source>
        <translation>Магазин</translation>
    </message>
    <message id="fuel">
        <source>Fuel</source>
        <translation>Топливо</translation>
    </message>
    <message id="vip">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="allowance">
        <source>Allowance</source>
        <translation>Скидка</translation>
    </message>
    <message id="total_profit">
        <source>Total profit</source>
        <translation>Общая прибыль</translation>
    </message>
    <message id="fuel_volume">
        <source>Gallons</source>
        <translation>Галлоны</translation>
    </message>
    <message id="profit">
        <source>Profit</source>
        <translation>Прибыль</translation>
    </message>
    <message id="merchandise_invoices">
        <source>Merchandise Invoices</source>
        <translation>Счета за товары</translation>
    </message>
    <message id="fuel_invoices">
        <source>Fuel Invoices</source>
        <translation>Счета за топливо</translation>
    </message>
    <message id="receive_purchases">
        <source>Receive Purchases</source>
        <translation>Приёмка закупок</translation>
    </message>
    <message id="expense_invoices">
        <source>Expense Invoices</source>
        <translation>Счета расходов</translation>
    </message>
    <message id="lottery_invoices">
        <source>Lottery Invoices</source>
        <translation>Счета лотереи</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Продажи</translation>
    </message>
    <message id="price_report">
        <source>Price Report</source>
        <translation>Отчёт о ценах</translation>
    </message>
    <message id="store_sales_history">
        <source>Store Sales History</source>
        <translation>История продаж магазина</translation>
    </message>
    <message id="gpm_progress">
        <source>Gross Profit Margin</source>
        <translation>Валовая маржа</translation>
    </message>
    <message id="pool_margin_progress">
        <source>Pool Margin</source>
        <translation>Совокупная маржа</translation>
    </message>
    <message id="fuel_sales_history">
        <source>Fuel Sales History</source>
        <translation>История продаж топлива</translation>
    </message>
    <message id="fuel_profit_progress">
        <source>Fuel Profit</source>
        <translation>Прибыль от топлива</translation>
    </message>
    <message id="vip_report">
        <source>VIP Report</source>
        <translation>Отчёт VIP</translation>
    </message>
    <message id="inventory_adjustment_history">
        <source>Inventory Adjustment History</source>
        <translation>История корректировок запасов</translation>
    </message>
    <message id="store_profit_by_category">
        <source>Store Profit by Category</source>
        <translation>Прибыль магазина по категориям</translation>
    </message>
    <message id="inventory_level_by_category">
        <source>Inventory Level by Category</source>
        <translation>Запасы по категориям</translation>
    </message>
    <message id="item_sales_by_tags">
        <source>Item Sales by Tags</source>
        <translation>Продажи товаров по тегам</translation>
    </message>
    <message id="price_history">
        <source>Price History</source>
        <translation>История цен</translation>
    </message>
    <message id="shift_n">
        <source>Shift</source>
        <translation>Смена</translation>
    </message>
    <message id="last_30_days">
        <source>Last 30 Days</source>
        <translation>Последние 30 дней</translation>
    </message>
    <message id="last_month">
        <source>Last Month</source>
        <translation>Прошлый месяц</translation>
    </message>
    <message id="mtd_last_year">
        <source>MTD, Last Year</source>
        <translation>С начала месяца, прошлый год</translation>
    </message>
    <message id="last_30_days_last_year">
        <source>Last 30 Days, Last Year</source>
        <translation>Последние 30 дней, прошлый год</translation>
    </message>
    <message id="last_month_last_year">
        <source>Last Month, Last Year</source>
        <translation>Прошлый месяц, прошлый год</translation>
    </message>
    <message id="ytd_last_year">
        <source>YTD, Last Year</source>
        <translation>С начала года, прошлый год</translation>
    </message>
    <message id="vip_loads">
        <source>Loads</source>
        <translation>Загрузки</translation>
    </message>
    <message id="vip_gallons">
        <source>Gallons</source>
        <translation>Галлоны</translation>
    </message>
    <message id="vip_amount">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="vip_allowance">
        <source>Allowance</source>
        <translation>Скидка</translation>
    </message>
    <message id="adjustment_counted">
        <source>Counted</source>
        <translation>Подсчитано</translation>
    </message>
    <message id="adjustment_book">
        <source>Book</source>
        <translation>По учёту</translation>
    </message>
    <message id="adjustment_over_short">
        <source>Over / Short</source>
        <translation>Излишек / Недостача</translation>
    </message>
    <message id="profit_pie">
        <source>Profit</source>
        <translation>Прибыль</translation>
    </message>
    <message id="loss_pie">
        <source>Loss</source>
        <translation>Убыток</translation>
    </message>
    <message id="no_report_data">
        <source>No data for this report</source>
        <translation>Нет данных для этого отчёта</translation>
    </message>
    <message id="last_7_days">
        <source>Last 7 Days</source>
        <translation>Последние 7 дней</translation>
    </message>
    <message id="last_90_days">
        <source>Last 90 Days</source>
        <translation>Последние 90 дней</translation>
    </message>
    <message id="all_days">
        <source>All Days</source>
        <translation>Все дни</translation>
    </message>
    <message id="by_month">
        <source>By Month</source>
        <translation>По месяцам</translation>
    </message>
    <message id="gallons_unit">
        <source>gal</source>
        <translation>гал.</translation>
    </message>
    <message id="retail_price">
        <source>Retail</source>
        <translation>Розничная цена</translation>
    </message>
    <message id="cost_price">
        <source>Cost</source>
        <translation>Себестоимость</translation>
    </message>
    <message id="competitors">
        <source>Competitors</source>
        <translation>Конкуренты</translation>
    </message>
    <message id="price_change">
        <source>Change</source>
        <translation>Изменение</translation>
    </message>
    <message id="fuel_grade">
        <source>Grade</source>
        <translation>Марка</translation>
    </message>
    <message id="updated_at">
        <source>Updated</source>
        <translation>Обновлено</translation>
    </message>
    <message id="price_book">
        <source>Price Book</source>
        <translation>Прайс-лист</translation>
    </message>
    <message id="pricebook_items">
        <source>Items</source>
        <translation>Товары</translation>
    </message>
    <message id="pricebook_item">
        <source>Item</source>
        <translation>Товар</translation>
    </message>
    <message id="pricebook_search_prompt">
        <source>Search by name or code</source>
        <translation>Поиск по названию или коду</translation>
    </message>
    <message id="pricebook_no_items">
        <source>No items found.</source>
        <translation>Товары не найдены.</translation>
    </message>
    <message id="pricebook_nothing_to_show">
        <source>Nothing to show yet.</source>
        <translation>Пока нечего показать.</translation>
    </message>
    <message id="search_failed">
        <source>Could not search the price book. The item may exist.</source>
        <translation>Не удалось выполнить поиск по прайс-листу. Возможно, товар уже есть.</translation>
    </message>
    <message id="error_save_item">
        <source>Could not save the item.</source>
        <translation>Не удалось сохранить товар.</translation>
    </message>
    <message id="item_changes_not_saved">
        <source>Not every change was taken.</source>
        <translation>Приняты не все изменения.</translation>
    </message>
    <message id="code_check_failed">
        <source>Could not check the code.</source>
        <translation>Не удалось проверить код.</translation>
    </message>
    <message id="incorrect_min_max_retail">
        <source>The maximum retail is below the minimum retail.</source>
        <translation>Максимальная цена ниже минимальной.</translation>
    </message>
    <message id="current_retail_validation_error">
        <source>The current retail should be between %1 and %2.</source>
        <translation>Текущая цена должна быть от %1 до %2.</translation>
    </message>
    <message id="recommended_retail_validation_error">
        <source>The recommended retail should be between %1 and %2.</source>
        <translation>Рекомендуемая цена должна быть от %1 до %2.</translation>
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
        <translation>Описание</translation>
    </message>
    <message id="item_crname">
        <source>Register description</source>
        <translation>Описание для кассы</translation>
    </message>
    <message id="item_plu">
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message id="item_current_retail">
        <source>Current retail</source>
        <translation>Текущая цена</translation>
    </message>
    <message id="item_min_retail">
        <source>Min retail</source>
        <translation>Мин. цена</translation>
    </message>
    <message id="item_max_retail">
        <source>Max retail</source>
        <translation>Макс. цена</translation>
    </message>
    <message id="item_recommended_retail">
        <source>Recommended retail</source>
        <translation>Рекомендуемая цена</translation>
    </message>
    <message id="item_department">
        <source>Department</source>
        <translation>Отдел</translation>
    </message>
    <message id="item_category">
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message id="item_none_chosen">
        <source>None</source>
        <translation>Не выбрано</translation>
    </message>
    <message id="item_save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="item_count">
        <source>Count</source>
        <translation>Подсчёт</translation>
    </message>
    <message id="item_shelf_tags">
        <source>Shelf tag</source>
        <translation>Ценник</translation>
    </message>
    <message id="item_new">
        <source>New item</source>
        <translation>Новый товар</translation>
    </message>
    <message id="camera_access_denied">
        <source>Camera access is off. Tap to close.</source>
        <translation>Доступ к камере выключен. Нажмите, чтобы закрыть.</translation>
    </message>
    <message id="journal_no_results">
        <source>No Results Found.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message id="journal_no_results_detail">
        <source>This may indicate no events for the filters applied, or Krevlin solution was not enabled during selected period.</source>
        <translation>Возможно, для этих фильтров нет событий или решение Krevlin не было включено в выбранный период.</translation>
    </message>
    <message id="journal_not_loaded">
        <source>Could not load the journal. Pull down to try again.</source>
        <translation>Не удалось загрузить журнал. Потяните вниз, чтобы повторить.</translation>
    </message>
    <message id="journal_today">
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message id="journal_yesterday">
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message id="journal_last_7_days">
        <source>Last 7 Days</source>
        <translation>7 дней</translation>
    </message>
    <message id="journal_mtd">
        <source>MTD</source>
        <translation>Месяц</translation>
    </message>
    <message id="journal_filter">
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message id="journal_all_events">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="journal_voids_cancels">
        <source>Voids / Cancels</source>
        <translation>Отмены</translation>
    </message>
    <message id="journal_refunds">
        <source>Refunds</source>
        <translation>Возвраты</translation>
    </message>
    <message id="journal_no_sale">
        <source>No Sale</source>
        <translation>Без продажи</translation>
    </message>
    <message id="journal_discounts">
        <source>Discounts</source>
        <translation>Скидки</translation>
    </message>
    <message id="journal_direct_dep_sales">
        <source>Direct Dept. Sales</source>
        <translation>Прямые продажи</translation>
    </message>
    <message id="journal_age_restrictions">
        <source>Age Restrictions</source>
        <translation>Проверка возраста</translation>
    </message>
    <message id="journal_cash_control">
        <source>Cash Control</source>
        <translation>Контроль наличных</translation>
    </message>
    <message id="journal_payments_control">
        <source>Payments Control</source>
        <translation>Контроль платежей</translation>
    </message>
    <message id="journal_fda">
        <source>Food Stamps</source>
        <translation>Продуктовые талоны</translation>
    </message>
    <message id="journal_no_event">
        <source>No Event</source>
        <translation>Без события</translation>
    </message>
    <message id="journal_filter_title">
        <source>Journal Filter</source>
        <translation>Фильтр журнала</translation>
    </message>
    <message id="journal_period">
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message id="journal_from">
        <source>From</source>
        <translation>С</translation>
    </message>
    <message id="journal_to">
        <source>To</source>
        <translation>По</translation>
    </message>
    <message id="journal_events">
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message id="journal_pos_code">
        <source>POS Code</source>
        <translation>Код POS</translation>
    </message>
    <message id="journal_amount">
        <source>Sale Amount</source>
        <translation>Сумма продажи</translation>
    </message>
    <message id="journal_min">
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message id="journal_max">
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message id="journal_department">
        <source>Department</source>
        <translation>Отдел</translation>
    </message>
    <message id="journal_employee">
        <source>Employee</source>
        <translation>Сотрудник</translation>
    </message>
    <message id="journal_reset">
        <source>RESET</source>
        <translation>СБРОСИТЬ</translation>
    </message>
    <message id="journal_apply">
        <source>APPLY</source>
        <translation>ПРИМЕНИТЬ</translation>
    </message>
    <message id="journal_search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="krv_promo_title">
        <source>Loss prevention</source>
        <translation>Предотвращение потерь</translation>
    </message>
    <message id="krv_promo_text">
        <source>Watch every sale with its video: the POS journal is part of the Krevlin product, which this account does not use yet.</source>
        <translation>Каждая продажа с видео: журнал POS входит в продукт Krevlin, который этот аккаунт пока не использует.</translation>
    </message>
    <message id="week_n">
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message id="fuel_invoices_list">
        <source>Fuel Invoices</source>
        <translation>Счета за топливо</translation>
    </message>
    <message id="bols_list">
        <source>Bills of Lading</source>
        <translation>Накладные</translation>
    </message>
    <message id="credit_card_statements">
        <source>Credit Card Statements</source>
        <translation>Выписки по картам</translation>
    </message>
    <message id="bol_n">
        <source>BOL #</source>
        <translation>Накладная № </translation>
    </message>
    <message id="inv_n">
        <source>Inv #</source>
        <translation>Счёт № </translation>
    </message>
    <message id="batch_n">
        <source>Batch #</source>
        <translation>Пакет № </translation>
    </message>
    <message id="due">
        <source>Due</source>
        <translation>Срок</translation>
    </message>
    <message id="loading_data">
        <source>Loading data…</source>
        <translation>Загрузка данных…</translation>
    </message>
    <message id="image_deleted">
        <source>Page deleted</source>
        <translation>Страница удалена</translation>
    </message>
    <message id="image_delete_fault">
        <source>The page could not be deleted</source>
        <translation>Не удалось удалить страницу</translation>
    </message>
    <message id="fd_bol">
        <source>BOL</source>
        <translation>Накладная</translation>
    </message>
    <message id="fd_order">
        <source>Order</source>
        <translation>Заказ</translation>
    </message>
    <message id="fd_invoice">
        <source>Invoice</source>
        <translation>Счёт</translation>
    </message>
    <message id="fd_city">
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message id="fd_terminal">
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message id="fd_vendor">
        <source>Vendor</source>
        <translation>Поставщик</translation>
    </message>
    <message id="fd_bill_to">
        <source>Bill to</source>
        <translation>Плательщик</translation>
    </message>
    <message id="fd_volume">
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message id="fd_total">
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message id="fd_balance_due">
        <source>Balance due</source>
        <translation>К оплате</translation>
    </message>
    <message id="fd_ar_date">
        <source>A/R date</source>
        <translation>Дата зачисления</translation>
    </message>
    <message id="fd_batch">
        <source>Batch</source>
        <translation>Пакет</translation>
    </message>
    <message id="fd_state">
        <source>State</source>
        <translation>Штат</translation>
    </message>
    <message id="fd_gross">
        <source>Gross</source>
        <translation>Брутто</translation>
    </message>
    <message id="fd_fee">
        <source>Fee</source>
        <translation>Комиссия</translation>
    </message>
    <message id="fd_net">
        <source>Net</source>
        <translation>Нетто</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Ожидают</translation>
    </message>
    <message id="accepted">
        <source>Accepted</source>
        <translation>Приняты</translation>
    </message>
    <message id="shifts_list">
        <source>Shifts</source>
        <translation>Смены</translation>
    </message>
    <message id="shift_was_not_accepted">
        <source>Shift was not accepted</source>
        <translation>Смена не принята</translation>
    </message>
    <message id="total_fuel">
        <source>Total Fuel</source>
        <translation>Всего топливо</translation>
    </message>
    <message id="net_dpt_sales">
        <source>Net Department Sales</source>
        <translation>Чистые продажи отделов</translation>
    </message>
    <message id="lottery_net_sales">
        <source>Lottery Net Sales</source>
        <translation>Чистые продажи лотереи</translation>
    </message>
    <message id="total_sales">
        <source>Total Sales</source>
        <translation>Всего продаж</translation>
    </message>
    <message id="total_other_revenue">
        <source>Total Other Revenue</source>
        <translation>Всего прочих доходов</translation>
    </message>
    <message id="car_wash">
        <source>Car Wash</source>
        <translation>Автомойка</translation>
    </message>
    <message id="cash_register_shifts">
        <source>Cash Register Shifts</source>
        <translation>Кассовые смены</translation>
    </message>
    <message id="shift_start">
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message id="shift_end">
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message id="shift_number">
        <source>Shift #</source>
        <translation>Смена №</translation>
    </message>
    <message id="no_shifts">
        <source>No shifts</source>
        <translation>Нет смен</translation>
    </message>
    <message id="shift_report">
        <source>Shift Report</source>
        <translation>Отчёт по смене</translation>
    </message>
    <message id="fuel_products">
        <source>Fuel</source>
        <translation>Топливо</translation>
    </message>
    <message id="column_price">
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message id="column_volume">
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message id="column_sales">
        <source>Sales</source>
        <translation>Продажи</translation>
    </message>
    <message id="column_count">
        <source>Count</source>
        <translation>Кол-во</translation>
    </message>
    <message id="column_amount">
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message id="column_gpm">
        <source>GPM</source>
        <translation>ВМ</translation>
    </message>
    <message id="column_profit">
        <source>Profit</source>
        <translation>Прибыль</translation>
    </message>
    <message id="sales_summary">
        <source>Sales Summary</source>
        <translation>Сводка продаж</translation>
    </message>
    <message id="credit_sales">
        <source>Credit Sales</source>
        <translation>Продажи по картам</translation>
    </message>
    <message id="other_sales">
        <source>Other Sales</source>
        <translation>Прочие продажи</translation>
    </message>
    <message id="miscellaneous_summary">
        <source>Miscellaneous</source>
        <translation>Разное</translation>
    </message>
    <message id="department_sales">
        <source>Department Sales</source>
        <translation>Продажи по отделам</translation>
    </message>
    <message id="shift_accept">
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message id="shift_reject">
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message id="shift_undo">
        <source>Undo</source>
        <translation>Отменить решение</translation>
    </message>
    <message id="shift_number_caption">
        <source>Shift Number</source>
        <translation>Номер смены</translation>
    </message>
    <message id="shift_date_caption">
        <source>Shift Date</source>
        <translation>Дата смены</translation>
    </message>
    <message id="reject_comment_caption">
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message id="transactions">
        <source>Transactions</source>
        <translation>Транзакции</translation>
    </message>
    <message id="inventory_sh">
        <source>Inventory</source>
        <translation>Инвентаризация</translation>
    </message>
    <message id="purch">
        <source>Purch</source>
        <translation>Закупки</translation>
    </message>
    <message id="no_data">
        <source>No data</source>
        <translation>Нет данных</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>Обновление…</translation>
    </message>
    <message id="locations_title">
        <source>Locations</source>
        <translation>Точки</translation>
    </message>
    <message id="search_locations">
        <source>Search locations</source>
        <translation>Поиск точек</translation>
    </message>
    <message id="totals">
        <source>Totals</source>
        <translation>Итого</translation>
    </message>
    <message id="location_info">
        <source>Location Info</source>
        <translation>Сведения о точке</translation>
    </message>
    <message id="link_contact">
        <source>Link a contact</source>
        <translation>Привязать контакт</translation>
    </message>
    <message id="link_contact_message">
        <source>Keep people you call about this location at hand</source>
        <translation>Держите под рукой людей, которым вы звоните по этой точке</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="fuel_inventory">
        <source>Fuel Inventory</source>
        <translation>Запасы топлива</translation>
    </message>
    <message id="max">
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message id="inventory_column">
        <source>Inventory</source>
        <translation>Запас</translation>
    </message>
    <message id="delivery_column">
        <source>Delivery</source>
        <translation>Поставка</translation>
    </message>
    <message id="fuel_orders_strip">
        <source>Gasoline orders</source>
        <translation>Заказы топлива</translation>
    </message>
    <message id="reload_before_saving">
        <source>These figures belong to another location or date. Reload before saving.</source>
        <translation>Эти данные относятся к другой точке или дате. Обновите их перед сохранением.</translation>
    </message>
    <message id="save_error_occurred">
        <source>An error occurred while saving.</source>
        <translation>При сохранении произошла ошибка.</translation>
    </message>
    <message id="inventory_date">
        <source>Inventory:</source>
        <translation>Запас:</translation>
    </message>
    <message id="run_out_date">
        <source>Runs out:</source>
        <translation>Закончится:</translation>
    </message>
    <message id="volume_heading">
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message id="inches_heading">
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message id="numerator_heading">
        <source>Num.</source>
        <translation>Числ.</translation>
    </message>
    <message id="denominator_heading">
        <source>Den.</source>
        <translation>Знам.</translation>
    </message>
    <message id="save_readings">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="recent_loads">
        <source>Recent Loads</source>
        <translation>Последние поставки</translation>
    </message>
    <message id="no_recent_loads">
        <source>No recent loads</source>
        <translation>Нет недавних поставок</translation>
    </message>
    <message id="invoice_n">
        <source>Invoice #</source>
        <translation>Счёт № </translation>
    </message>
    <message id="new_invoice">
        <source>New Invoice</source>
        <translation>Новый счёт</translation>
    </message>
    <message id="select_MOP">
        <source>Select Method of Payment</source>
        <translation>Выберите способ оплаты</translation>
    </message>
    <message id="document_saved_successfully">
        <source>The document was saved.</source>
        <translation>Документ сохранён.</translation>
    </message>
    <message id="document_not_loaded">
        <source>The document is not loaded. Refresh before saving.</source>
        <translation>Документ не загружен. Обновите его перед сохранением.</translation>
    </message>
    <message id="all_fields_required">
        <source>All fields are required. Please, fill all fields and attach at least one image.</source>
        <translation>Все поля обязательны. Заполните их и приложите хотя бы одно изображение.</translation>
    </message>
    <message id="doc_vendor">
        <source>Vendor</source>
        <translation>Поставщик</translation>
    </message>
    <message id="doc_document_number">
        <source>Document Number</source>
        <translation>Номер документа</translation>
    </message>
    <message id="doc_expense_category">
        <source>Expense Category</source>
        <translation>Категория расходов</translation>
    </message>
    <message id="doc_total_cost">
        <source>Total Cost</source>
        <translation>Общая сумма</translation>
    </message>
    <message id="doc_method_of_payment">
        <source>Method of Payment</source>
        <translation>Способ оплаты</translation>
    </message>
    <message id="doc_check_number">
        <source>Check Number</source>
        <translation>Номер чека</translation>
    </message>
    <message id="doc_comments">
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message id="doc_comment_prompt">
        <source>Write a comment</source>
        <translation>Напишите комментарий</translation>
    </message>
    <message id="doc_send">
        <source>SEND</source>
        <translation>ОТПРАВИТЬ</translation>
    </message>
    <message id="doc_save">
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message id="list">
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message id="order_date">
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message id="confirmation_number">
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message id="order_status">
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message id="fo_date">
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message id="fo_shift">
        <source>Shift</source>
        <translation>Смена</translation>
    </message>
    <message id="fo_status">
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message id="fo_confirmation">
        <source>Confirmation no.</source>
        <translation>№ подтверждения</translation>
    </message>
    <message id="fo_products">
        <source>Products</source>
        <translation>Продукты</translation>
    </message>
    <message id="fo_total">
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message id="daily_entry">
        <source>Daily entry</source>
        <translation>Ежедневный ввод</translation>
    </message>
    <message id="fuel_sales">
        <source>Fuel sales</source>
        <translation>Продажи топлива</translation>
    </message>
    <message id="store_sales">
        <source>Store sales</source>
        <translation>Продажи магазина</translation>
    </message>
    <message id="fuel_sales_data_entry">
        <source>Fuel Sales Entry</source>
        <translation>Ввод продаж топлива</translation>
    </message>
    <message id="store_sales_data_entry">
        <source>Store Sales</source>
        <translation>Продажи магазина</translation>
    </message>
    <message id="invalid_number">
        <source>Enter a number.</source>
        <translation>Введите число.</translation>
    </message>
    <message id="de_date">
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message id="de_shift">
        <source>Shift</source>
        <translation>Смена</translation>
    </message>
    <message id="de_volume">
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message id="de_retail">
        <source>Retail</source>
        <translation>Цена</translation>
    </message>
    <message id="de_amount">
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message id="de_ss_volume">
        <source>SS volume</source>
        <translation>Объём SS</translation>
    </message>
    <message id="de_ss_amount">
        <source>SS amount</source>
        <translation>Сумма SS</translation>
    </message>
    <message id="de_adjustment">
        <source>Adjustment</source>
        <translation>Корректировка</translation>
    </message>
    <message id="de_save">
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message id="ss_grocery_non_tax">
        <source>Grocery, non-taxable</source>
        <translation>Продукты без налога</translation>
    </message>
    <message id="ss_grocery_tax">
        <source>Grocery, taxable</source>
        <translation>Продукты с налогом</translation>
    </message>
    <message id="ss_total_store">
        <source>Store total</source>
        <translation>Итого магазин</translation>
    </message>
    <message id="ss_taxes">
        <source>Taxes</source>
        <translation>Налоги</translation>
    </message>
    <message id="ss_total_sales">
        <source>Total sales</source>
        <translation>Всего продаж</translation>
    </message>
    <message id="ss_sales">
        <source>Sales</source>
        <translation>Продажи</translation>
    </message>
    <message id="ss_refunds">
        <source>Refunds</source>
        <translation>Возвраты</translation>
    </message>
    <message id="ss_net_sales">
        <source>Net sales</source>
        <translation>Чистые продажи</translation>
    </message>
    <message id="drawer_try_it">
        <source>Try it</source>
        <translation>Попробуйте</translation>
    </message>
    <message id="drawer_scan_barcode">
        <source>Scan Barcode</source>
        <translation>Сканировать код</translation>
    </message>
    <message id="drawer_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Ценники</translation>
    </message>
    <message id="drawer_inventory_count">
        <source>Inventory Count</source>
        <translation>Инвентаризация</translation>
    </message>
    <message id="drawer_documents">
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message id="drawer_loss_prevention">
        <source>Loss Prevention</source>
        <translation>Предотвращение потерь</translation>
    </message>
    <message id="drawer_live_cameras">
        <source>Live Cameras</source>
        <translation>Камеры онлайн</translation>
    </message>
    <message id="drawer_pos_journal">
        <source>POS Journal</source>
        <translation>Журнал кассы</translation>
    </message>
    <message id="drawer_ordering">
        <source>Ordering</source>
        <translation>Заказы</translation>
    </message>
    <message id="drawer_ordering_devices">
        <source>Devices and Orders</source>
        <translation>Устройства и заказы</translation>
    </message>
    <message id="drawer_account">
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message id="drawer_sign_out">
        <source>Sign Out</source>
        <translation>Выйти</translation>
    </message>
    <message id="bar_locations">
        <source>Locations</source>
        <translation>Точки</translation>
    </message>
    <message id="bar_scan">
        <source>Scan</source>
        <translation>Скан</translation>
    </message>
    <message id="bar_documents">
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message id="bar_inventory_count">
        <source>Count</source>
        <translation>Учёт</translation>
    </message>
    <message id="bar_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Ценники</translation>
    </message>
    <message id="promo_call_sales">
        <source>Call sales</source>
        <translation>Позвонить в отдел продаж</translation>
    </message>
    <message id="promo_chat_sales">
        <source>Chat with sales</source>
        <translation>Чат с отделом продаж</translation>
    </message>
    <message id="promo_learn_more">
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
    <message id="permission_request_title">
        <source>Permission Required</source>
        <translation>Требуется разрешение</translation>
    </message>
    <message id="permission_request_text">
        <source>Your role does not allow this. Send a request to the person who manages roles in your account:</source>
        <translation>Ваша роль этого не позволяет. Отправьте запрос тому, кто управляет ролями в вашей учётной записи:</translation>
    </message>
    <message id="permission_close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="permission_send_request">
        <source>Send Request</source>
        <translation>Отправить запрос</translation>
    </message>
    <message id="permissions_note_title">
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message id="permissions_note_text">
        <source>What you see here follows the rights of your role. Ask your account's administrator for more.</source>
        <translation>Здесь видно то, что разрешает ваша роль. За другими правами обратитесь к администратору.</translation>
    </message>
    <message id="permissions_note_dismiss">
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message id="permissions_note_help">
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message id="guide_left_swipe">
        <source>Swipe from the left edge to open the menu</source>
        <translation>Проведите от левого края, чтобы открыть меню</translation>
    </message>
    <message id="guide_right_swipe">
        <source>Swipe from the right edge to go back</source>
        <translation>Проведите от правого края, чтобы вернуться</translation>
    </message>
    <message id="guide_bottom_bar">
        <source>Swipe up or down on the bar to scan</source>
        <translation>Проведите по панели вверх или вниз, чтобы сканировать</translation>
    </message>
    <message id="cycle_count_title">
        <source>Cycle Count Ticket</source>
        <translation>Лист инвентаризации</translation>
    </message>
    <message id="cycle_count_upload">
        <source>Upload</source>
        <translation>Отправить</translation>
    </message>
    <message id="cycle_count_search_prompt">
        <source>UPC or item name</source>
        <translation>UPC или название товара</translation>
    </message>
    <message id="cycle_count_empty">
        <source>Scan or search items to count them.</source>
        <translation>Отсканируйте или найдите товары, чтобы посчитать их.</translation>
    </message>
    <message id="cycle_count_no_location">
        <source>Choose a location first.</source>
        <translation>Сначала выберите точку.</translation>
    </message>
    <message id="cycle_count_entry">
        <source>Entry %1 · total %2</source>
        <translation>Запись %1 · всего %2</translation>
    </message>
    <message id="pick_a_count">
        <source>Pick a Count</source>
        <translation>Выберите количество</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="shelf_tags_title">
        <source>Print Shelf Tags</source>
        <translation>Печать ценников</translation>
    </message>
    <message id="shelf_tags_print">
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message id="shelf_tags_share">
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message id="shelf_tags_scan">
        <source>Scan</source>
        <translation>Скан</translation>
    </message>
    <message id="shelf_tags_uppercase">
        <source>Upper-case names</source>
        <translation>Названия заглавными</translation>
    </message>
    <message id="shelf_tags_use_taxes">
        <source>Prices with taxes</source>
        <translation>Цены с налогами</translation>
    </message>
    <message id="shelf_tags_basket_empty">
        <source>Scan or search items to add their tags.</source>
        <translation>Отсканируйте или найдите товары, чтобы добавить ценники.</translation>
    </message>
    <message id="shelf_tags_failed">
        <source>Could not generate Shelf Tags. Try again later.</source>
        <translation>Не удалось создать ценники. Повторите попытку позже.</translation>
    </message>
    <message id="brenlo_devices">
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message id="brenlo_current_orders">
        <source>Current orders</source>
        <translation>Текущие заказы</translation>
    </message>
    <message id="brenlo_no_current_orders">
        <source>No current orders.</source>
        <translation>Текущих заказов нет.</translation>
    </message>
    <message id="devices_not_loaded">
        <source>Could not load the devices.</source>
        <translation>Не удалось загрузить устройства.</translation>
    </message>
    <message id="orders_not_loaded">
        <source>Could not load the current orders.</source>
        <translation>Не удалось загрузить текущие заказы.</translation>
    </message>
    <message id="brenlo_online">
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message id="brenlo_offline">
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message id="brenlo_status_unknown">
        <source>Status unknown</source>
        <translation>Состояние неизвестно</translation>
    </message>
    <message id="brenlo_pin">
        <source>PIN: %1</source>
        <translation>PIN: %1</translation>
    </message>
    <message id="brenlo_pos_type">
        <source>POS: %1</source>
        <translation>Касса: %1</translation>
    </message>
    <message id="brenlo_app_version">
        <source>App %1</source>
        <translation>Прил. %1</translation>
    </message>
    <message id="brenlo_order_number">
        <source>Order #%1</source>
        <translation>Заказ № %1</translation>
    </message>
    <message id="brenlo_payment_status">
        <source>Payment: %1</source>
        <translation>Оплата: %1</translation>
    </message>
    <message id="brenlo_process_status">
        <source>Status: %1</source>
        <translation>Статус: %1</translation>
    </message>
    <message id="brenlo_promo_title">
        <source>Orders from kiosks and phones</source>
        <translation>Заказы с киосков и телефонов</translation>
    </message>
    <message id="brenlo_promo_text">
        <source>Let customers order at a kiosk or on their phone and see every device and order here. This location has no ordering devices yet.</source>
        <translation>Покупатели заказывают на киоске или с телефона, а вы видите здесь каждое устройство и заказ. На этой точке ещё нет устройств для заказов.</translation>
    </message>
    <message id="brenlo_promo_call_to_action">
        <source>Talk to us about ordering devices.</source>
        <translation>Расскажем об устройствах для заказов.</translation>
    </message>
    <message id="journal_event_subtotal">
        <source>Subtotal</source>
        <translation>Подытог</translation>
    </message>
    <message id="journal_event_tax">
        <source>Tax</source>
        <translation>Налог</translation>
    </message>
    <message id="journal_event_fee">
        <source>Fee</source>
        <translation>Сбор</translation>
    </message>
    <message id="journal_event_total">
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message id="journal_event_date_time">
        <source>Date / Time</source>
        <translation>Дата / время</translation>
    </message>
    <message id="journal_event_business_date">
        <source>Business Date</source>
        <translation>Операционный день</translation>
    </message>
    <message id="journal_event_cashier">
        <source>Cashier</source>
        <translation>Кассир</translation>
    </message>
    <message id="journal_event_register">
        <source>Register</source>
        <translation>Касса</translation>
    </message>
    <message id="journal_event_till">
        <source>Till</source>
        <translation>Денежный ящик</translation>
    </message>
    <message id="journal_event_items">
        <source>Items</source>
        <translation>Позиции</translation>
    </message>
    <message id="journal_event_clips">
        <source>Recorded clips</source>
        <translation>Записанные фрагменты</translation>
    </message>
    <message id="journal_event_camera">
        <source>Camera %1</source>
        <translation>Камера %1</translation>
    </message>
    <message id="journal_event_show_item">
        <source>Show item</source>
        <translation>Показать товар</translation>
    </message>
    <message id="journal_event_show_order">
        <source>Show order</source>
        <translation>Показать заказ</translation>
    </message>
    <message id="warning_age_verification">
        <source>Age Verification</source>
        <translation>Проверка возраста</translation>
    </message>
    <message id="warning_discount">
        <source>Discount</source>
        <translation>Скидка</translation>
    </message>
    <message id="warning_cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="warning_no_sale">
        <source>No-Sale</source>
        <translation>Без продажи</translation>
    </message>
    <message id="warning_void">
        <source>Void</source>
        <translation>Аннулирование</translation>
    </message>
    <message id="warning_refund">
        <source>Refund</source>
        <translation>Возврат</translation>
    </message>
    <message id="warning_brenlo_order">
        <source>Brenlo Order</source>
        <translation>Заказ Brenlo</translation>
    </message>
    <message id="BL_ORDER_NOT_FOUND_MESSAGE">
        <source>Order #%1 not found.
This may indicate orders sync issue from location to Cloud, the Order amount change on POS or the Order was created 24+ hours before this event occurred.</source>
        <translation>Заказ № %1 не найден.
Возможно, заказы не синхронизируются с точки в облако, сумма заказа изменена на кассе или заказ создан более чем за 24 часа до этого события.</translation>
    </message>
    <message id="order_lookup_failed">
        <source>Could not look the order up. Try again.</source>
        <translation>Не удалось найти заказ. Повторите попытку.</translation>
    </message>
    <message id="invoice_title">
        <source>Invoice</source>
        <translation>Счёт</translation>
    </message>
    <message id="invoice_new_title">
        <source>New Invoice</source>
        <translation>Новый счёт</translation>
    </message>
    <message id="invoice_vendor">
        <source>Vendor</source>
        <translation>Поставщик</translation>
    </message>
    <message id="invoice_number">
        <source>Invoice Number</source>
        <translation>Номер счёта</translation>
    </message>
    <message id="invoice_date">
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message id="invoice_search_prompt">
        <source>UPC or name</source>
        <translation>UPC или название</translation>
    </message>
    <message id="invoice_total">
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message id="invoice_total_qty">
        <source>Cases</source>
        <translation>Коробки</translation>
    </message>
    <message id="invoice_other_charges">
        <source>Other charges</source>
        <translation>Прочие расходы</translation>
    </message>
    <message id="invoice_no_lines">
        <source>No lines yet. Scan or search an item.</source>
        <translation>Строк пока нет. Отсканируйте или найдите товар.</translation>
    </message>
    <message id="accept">
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message id="reject">
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="accept_invoice">
        <source>Accept invoice</source>
        <translation>Принять счёт</translation>
    </message>
    <message id="accept_invoice_message">
        <source>Receive this invoice into the store's inventory?</source>
        <translation>Принять этот счёт в запасы магазина?</translation>
    </message>
    <message id="reject_invoice">
        <source>Reject invoice</source>
        <translation>Отклонить счёт</translation>
    </message>
    <message id="reject_invoice_message">
        <source>Delete this pending invoice?</source>
        <translation>Удалить этот ожидающий счёт?</translation>
    </message>
    <message id="similar_invoice_found">
        <source>Similar invoice found</source>
        <translation>Найден похожий счёт</translation>
    </message>
    <message id="similar_invoice_found_message">
        <source>An invoice with this number, vendor and date is already pending. It was not saved.</source>
        <translation>Счёт с этим номером, поставщиком и датой уже ожидает. Он не сохранён.</translation>
    </message>
    <message id="fill_all_fields_before_adding_items">
        <source>Fill in the vendor, number and date before adding items.</source>
        <translation>Перед добавлением товаров укажите поставщика, номер и дату.</translation>
    </message>
    <message id="price_book_unavailable">
        <source>The price book is not available.</source>
        <translation>Прайс-лист недоступен.</translation>
    </message>
    <message id="invoice_not_saved">
        <source>The back office did not take the invoice.</source>
        <translation>Бэк-офис не принял счёт.</translation>
    </message>
    <message id="check_failed">
        <source>Could not check for a similar invoice. Try again.</source>
        <translation>Не удалось проверить наличие похожего счёта. Повторите попытку.</translation>
    </message>
    <message id="invoice_action_failed">
        <source>The back office did not take this. Try again.</source>
        <translation>Бэк-офис этого не принял. Повторите попытку.</translation>
    </message>
    <message id="invoice_item_title">
        <source>Invoice Item</source>
        <translation>Строка счёта</translation>
    </message>
    <message id="invoice_item_upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="invoice_item_name">
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message id="invoice_item_size">
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message id="invoice_item_retail">
        <source>Retail</source>
        <translation>Розничная цена</translation>
    </message>
    <message id="invoice_item_vin">
        <source>Vendor Item Number</source>
        <translation>Артикул поставщика</translation>
    </message>
    <message id="invoice_item_cases">
        <source>Cases</source>
        <translation>Коробки</translation>
    </message>
    <message id="invoice_item_uic">
        <source>Units in Case</source>
        <translation>Штук в коробке</translation>
    </message>
    <message id="invoice_item_unit_cost">
        <source>Unit Cost</source>
        <translation>Цена за штуку</translation>
    </message>
    <message id="invoice_item_case_cost">
        <source>Case Cost</source>
        <translation>Цена коробки</translation>
    </message>
    <message id="invoice_item_ext_cost">
        <source>Extended Cost</source>
        <translation>Сумма</translation>
    </message>
    <message id="invoice_item_discount">
        <source>Discount</source>
        <translation>Скидка</translation>
    </message>
    <message id="invoice_item_credit">
        <source>Credit line</source>
        <translation>Строка возврата</translation>
    </message>
    <message id="invoice_item_uic_invalid">
        <source>Enter a number above 0.</source>
        <translation>Введите число больше 0.</translation>
    </message>
    <message id="invoice_item_cost_invalid">
        <source>Enter a cost of 0 or more.</source>
        <translation>Введите цену не меньше 0.</translation>
    </message>
    <message id="invoice_item_fix_fields">
        <source>Correct the marked fields.</source>
        <translation>Исправьте отмеченные поля.</translation>
    </message>
    <message id="krv_live_title">
        <source>Loss Prevention Cameras</source>
        <translation>Камеры предотвращения потерь</translation>
    </message>
    <message id="cameras_not_loaded">
        <source>Could not load the cameras.</source>
        <translation>Не удалось загрузить камеры.</translation>
    </message>
    <message id="camera_all">
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message id="camera_pick">
        <source>Pick a camera</source>
        <translation>Выберите камеру</translation>
    </message>
    <message id="camera_not_playing">
        <source>This camera is not streaming. Press Restart to try anyway.</source>
        <translation>Камера не передаёт видео. Нажмите «Заново», чтобы попробовать.</translation>
    </message>
    <message id="clip_not_playable">
        <source>This clip cannot be played.</source>
        <translation>Этот фрагмент нельзя воспроизвести.</translation>
    </message>
    <message id="camera_online">
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message id="camera_offline">
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message id="camera_streaming">
        <source>Streaming</source>
        <translation>Передаёт</translation>
    </message>
    <message id="camera_not_streaming">
        <source>Not streaming</source>
        <translation>Не передаёт</translation>
    </message>
    <message id="video_play">
        <source>Play</source>
        <translation>Пуск</translation>
    </message>
    <message id="video_pause">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="video_restart">
        <source>Restart</source>
        <translation>Заново</translation>
    </message>
    <message id="video_open_outside">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="krv_promo_call">
        <source>Talk to sales</source>
        <translation>Связаться с отделом продаж</translation>
    </message>
</context>
<context>
    <name>CustomerReceipt</name>
    <message id="CustomerReceipt.order_number">
        <source>Order #</source>
        <translation>Zakaz N</translation>
    </message>
    <message id="CustomerReceipt.quantity">
        <source>Qty</source>
        <translation>Kol.</translation>
    </message>
    <message id="CustomerReceipt.description">
        <source>Description</source>
        <translation>Opisanie</translation>
    </message>
    <message id="CustomerReceipt.amount">
        <source>Amount</source>
        <translation>Summa</translation>
    </message>
    <message id="CustomerReceipt.subtotal">
        <source>Subtotal</source>
        <translation>Podytog</translation>
    </message>
    <message id="CustomerReceipt.tax">
        <source>Tax</source>
        <translation>Nalog</translation>
    </message>
    <message id="CustomerReceipt.earned_points">
        <source>Points earned</source>
        <translation>Nachisleno ballov</translation>
    </message>
    <message id="CustomerReceipt.used_points">
        <source>Points used</source>
        <translation>Spisano ballov</translation>
    </message>
    <message id="CustomerReceipt.total">
        <source>Total</source>
        <translation>Itogo</translation>
    </message>
    <message id="CustomerReceipt.payment_info">
        <source>Payment information</source>
        <translation>Dannye oplaty</translation>
    </message>
    <message id="CustomerReceipt.ref">
        <source>Ref:</source>
        <translation>Ssylka:</translation>
    </message>
    <message id="CustomerReceipt.card">
        <source>Card:</source>
        <translation>Karta:</translation>
    </message>
    <message id="CustomerReceipt.act">
        <source>Acct: </source>
        <translation>Schet: </translation>
    </message>
    <message id="CustomerReceipt.exp">
        <source>Exp:</source>
        <translation>Srok:</translation>
    </message>
    <message id="CustomerReceipt.entry">
        <source>Entry:</source>
        <translation>Vvod:</translation>
    </message>
    <message id="CustomerReceipt.trans_type">
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message id="CustomerReceipt.sale">
        <source>SALE</source>
        <translation>PRODAZHA</translation>
    </message>
    <message id="CustomerReceipt.credit_purchase">
        <source>Credit purchase:</source>
        <translation>Pokupka v kredit:</translation>
    </message>
    <message id="CustomerReceipt.remaining_balance">
        <source>Remaining balance:</source>
        <translation>Ostatok:</translation>
    </message>
    <message id="CustomerReceipt.exchange_uid">
        <source>Host code:</source>
        <translation>Kod khosta:</translation>
    </message>
</context>
</TS>
